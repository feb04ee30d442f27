// Stretches of a document's settings image as the image map tests expect them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/file/checksums.h"
#include "model/file/settings_file.h"
#include "model/root/param.h"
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

// A file of the document reads back to the same bytes, and the tree read from it writes them in place again.
inline ::testing::AssertionResult writes_itself_again(sett& document)
{
    const byte_list file = document.save_file();
    auto back = read_settings_file(file);
    if (!back) return ::testing::AssertionFailure() << "the file does not read back";
    {
        sett_qr7& read = static_cast<sett_qr7&>(*back);
        const serving_scope serving_read(read);
        static_cast<Param&>(*read.settings_tree()).refresh_after_change();
    }
    if (back->save_file() != file) return ::testing::AssertionFailure() << "the tree wrote other bytes";
    return ::testing::AssertionSuccess();
}

// A document's file with `image` (image_file_size bytes) in place of its image, the image checksum and
// the header byte mended: a file whose bytes are the test's and whose checksums are right.
inline byte_list file_with_image(const byte_list& valid, std::span<const std::uint8_t> image)
{
    byte_list f = valid;
    std::copy(image.begin(), image.end(), f.end() - static_cast<std::ptrdiff_t>(image_file_size));
    const auto file_image = std::span(f).last(image_file_size);
    const std::uint16_t sum = image_checksum(file_image, written_version().image_addend);
    f[f.size() - 2] = static_cast<std::uint8_t>(sum);
    f[f.size() - 1] = static_cast<std::uint8_t>(sum >> 8);
    const std::size_t l = std::strlen(reinterpret_cast<const char*>(f.data()));
    f[l + 1] = crc7_stored(crc7_continue(crc7_continue(0, std::span(f).first(l)), std::span(f).last(2)));
    return f;
}
