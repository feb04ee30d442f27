// Decoding of the JPEG device picture with libjpeg.
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

// The picture in the bytes, as RGB; a null image when the bytes are not a JPEG libjpeg can decode.
QImage decode_jpeg(std::span<const std::uint8_t> bytes);
