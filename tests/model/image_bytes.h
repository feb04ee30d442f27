// Stretches of a document's settings image as the image map tests expect them.
#pragma once

#include <cstring>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/tree/par.h"

using image_bytes = std::vector<std::uint8_t>;

// Builds the expected bytes of a stretch of the image.
struct expected_bytes {
    image_bytes b;
    expected_bytes& u8(std::uint8_t v, std::size_t n = 1)
    {
        b.insert(b.end(), n, v);
        return *this;
    }
    expected_bytes& f32(float v)
    {
        std::uint8_t raw[4];
        std::memcpy(raw, &v, 4);
        b.insert(b.end(), raw, raw + 4);
        return *this;
    }
};

inline image_bytes image_at(const sett_qr7& d, std::size_t at, std::size_t n)
{
    return image_bytes(d.image.begin() + static_cast<std::ptrdiff_t>(at),
                       d.image.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// Where a group's leaves begin in the image.
inline std::size_t offset_of(const sett_qr7& d, const Par_Gr& group)
{
    return static_cast<std::size_t>(group.image_position() - d.image.data());
}
