#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/file/checksums.h"
#include "model/file/settings_file.h"

namespace {

std::span<const std::uint8_t> bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

TEST(Checksums, CheckValues)
{
    EXPECT_EQ(crc7_continue(0, bytes("123456789")), 0x75);
    EXPECT_EQ(crc7_stored(crc7_continue(0, bytes("123456789"))), 0xF5);
    EXPECT_EQ(crc16_piece(crc16_start, bytes("123456789")), 0x374B);
    EXPECT_EQ(crc16_piece(crc16_start, {}), 0xFFFF);

    // With the image addend 82 the stored bytes are 0x9D, 0x37.
    const std::uint16_t stored = static_cast<std::uint16_t>(crc16_piece(crc16_start, bytes("123456789")) + 82);
    EXPECT_EQ(stored & 0xFF, 0x9D);
    EXPECT_EQ(stored >> 8, 0x37);
}

TEST(Checksums, Crc7ContinuesFromAStoredByteWithBit7Dropped)
{
    const std::uint8_t whole = crc7_continue(0, bytes("123456789"));
    const std::uint8_t part = crc7_stored(crc7_continue(0, bytes("1234")));
    EXPECT_EQ(crc7_continue(part, bytes("56789")), whole);
}

TEST(Checksums, PieceBoundariesArePartOfTheValue)
{
    std::vector<std::uint8_t> data(200);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Each piece restarts from the exchanged value, so pieces differ from one pass over the same bytes.
    EXPECT_NE(crc16_in_pieces(data, 64), crc16_piece(crc16_start, data));
    EXPECT_EQ(crc16_in_pieces(data, data.size()), crc16_piece(crc16_start, data));
    std::uint16_t s = crc16_start;
    s = crc16_piece(s, std::span(data).subspan(0, 64));
    s = crc16_piece(s, std::span(data).subspan(64, 64));
    s = crc16_piece(s, std::span(data).subspan(128, 64));
    s = crc16_piece(s, std::span(data).subspan(192, 8));
    EXPECT_EQ(crc16_in_pieces(data, 64), s);
}

TEST(Checksums, ImageChecksumCoversBytesUpTo11261InPiecesOf64)
{
    std::vector<std::uint8_t> image(image_file_size, 0x5A);
    const std::uint16_t before = image_checksum(image, 82);
    image[image_checksum_offset] ^= 0xFF;   // the checksum bytes themselves are not covered
    EXPECT_EQ(image_checksum(image, 82), before);
    image[image_checksum_offset - 1] ^= 0xFF;
    EXPECT_NE(image_checksum(image, 82), before);
    image[image_checksum_offset - 1] ^= 0xFF;
    EXPECT_EQ(before, static_cast<std::uint16_t>(
                          crc16_in_pieces(std::span(image).first(image_checksum_offset), 64) + 82));
    EXPECT_EQ(static_cast<std::uint16_t>(image_checksum(image, 0) + 82), before);
}
