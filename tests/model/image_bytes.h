// Stretches of a document's settings image as the image map tests expect them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/document/sett_qr7.h"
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
        static_cast<Param&>(*read.settings_tree).refresh_after_change();
    }
    if (back->save_file() != file) return ::testing::AssertionFailure() << "the tree wrote other bytes";
    return ::testing::AssertionSuccess();
}
