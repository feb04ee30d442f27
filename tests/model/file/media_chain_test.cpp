#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "model/file/checksums.h"
#include "model/file/media_chain.h"
#include "tests/model/file/media_record.h"

namespace {

using block_t = std::array<std::uint8_t, media_block_size>;

std::string name_of(const media_entry& e) { return reinterpret_cast<const char*>(e.name.data()); }

}  // namespace

TEST(MediaChain, RecordChecksumTakesTheLaterPiecesFirst)
{
    std::vector<std::uint8_t> rec(128);
    for (std::size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<std::uint8_t>(i * 5 + 1);
    std::uint16_t s = crc16_piece(crc16_start, std::span(rec).subspan(64, 64));
    s = crc16_piece(s, std::span(rec).subspan(2, 62));
    EXPECT_EQ(media_record_checksum(rec), s);
}

TEST(MediaChain, IndexesValidRecordsSortedByNameAndStopsAtABreak)
{
    auto block = std::make_unique<block_t>();
    put_media_record(*block, 0, 'S', "Steam2", 64, true);
    put_media_record(*block, 64, 128, "Zeta", 128, false);
    put_media_record(*block, 192, 'A', "Air", 64, true);
    put_media_record(*block, 256, 129, "Beta", 64, false);
    (*block)[256 + 30] ^= 1;   // breaks the fourth record's checksum
    put_media_record(*block, 320, 130, "After", 64, false);

    const media_chain chain = scan_media_chain(*block);
    EXPECT_EQ(chain.length, 256u);
    ASSERT_EQ(chain.media.size(), 2u);
    EXPECT_EQ(name_of(chain.media[0]), "Air");
    EXPECT_EQ(chain.media[0].offset, 192u);
    EXPECT_EQ(name_of(chain.media[1]), "Steam2");
    ASSERT_EQ(chain.characteristics.size(), 1u);
    EXPECT_EQ(chain.characteristics[0].identifier, 128);
    EXPECT_EQ(chain.characteristics[0].length, 128u);
}

TEST(MediaChain, BadLengthsEndTheChain)
{
    // Behind one valid record: an empty length, one that is not whole pieces, one past the block's end.
    for (const std::uint16_t length : {0, 65, 96, 65472}) {
        auto block = std::make_unique<block_t>();
        put_media_record(*block, 0, 'A', "Air", 64, true);
        (*block)[64 + 2] = static_cast<std::uint8_t>(length);
        (*block)[64 + 3] = static_cast<std::uint8_t>(length >> 8);
        (*block)[64 + 4] = 'B';
        const std::uint16_t sum = media_record_checksum(std::span(*block).subspan(64, 64));
        (*block)[64] = static_cast<std::uint8_t>(sum);
        (*block)[65] = static_cast<std::uint8_t>(sum >> 8);
        EXPECT_EQ(scan_media_chain(*block).length, 64u) << length;
    }
}

TEST(MediaChain, KeepsAtMostSixteenOfAKind)
{
    auto block = std::make_unique<block_t>();
    for (int i = 0; i < 17; ++i)
        put_media_record(*block, 64 * i, static_cast<std::uint8_t>(128 + i), "C" + std::to_string(10 + i), 64, false);
    const media_chain chain = scan_media_chain(*block);
    EXPECT_EQ(chain.characteristics.size(), 16u);
    EXPECT_EQ(chain.length, 16u * 64);
}

TEST(MediaChain, AWrittenRecordTakesWholePiecesAndEndsTheChain)
{
    auto block = std::make_unique<block_t>();
    block->fill(0x5A);
    media_record_content medium{'Q', "Oil", true, {}};
    medium.tables[0] = {{293.15f, 900}, {373.15f, 850}};
    medium.tables[1] = {{293.15f, 40}, {323.15f, 100}, {373.15f, 200}};
    ASSERT_EQ(media_record_length(medium), 64u);   // 24 + 8 x 5
    ASSERT_TRUE(write_media_record(*block, 0, medium));
    const std::uint8_t* rec = block->data();
    EXPECT_EQ(rec[2] | rec[3] << 8, 64);
    EXPECT_EQ(rec[4], 'Q');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec + 5)), "Oil");
    EXPECT_EQ(rec[5 + 12], 0);
    EXPECT_EQ(rec[18] | rec[19] << 8, 38);   // the second table's count
    EXPECT_EQ(rec[20] | rec[21] << 8, 2);
    EXPECT_EQ(rec[38] | rec[39] << 8, 3);
    float last_enthalpy = 0;
    std::memcpy(&last_enthalpy, rec + 40 + 2 * 8 + 4, 4);
    EXPECT_EQ(last_enthalpy, 200.0f);
    EXPECT_TRUE(std::all_of(rec + 64, rec + 128, [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ((*block)[128], 0x5A);

    media_record_content characteristic{130, "A name longer than twelve", false, {}};
    characteristic.tables[0].assign(6, media_point{});
    ASSERT_EQ(media_record_length(characteristic), 128u);   // 24 + 48 passes a piece
    ASSERT_TRUE(write_media_record(*block, 64, characteristic));
    const media_chain chain = scan_media_chain(*block);
    EXPECT_EQ(chain.length, 192u);
    ASSERT_EQ(chain.characteristics.size(), 1u);
    EXPECT_EQ(name_of(chain.characteristics[0]), "A name longe");
    EXPECT_EQ((*block)[64 + 18], 0);
    EXPECT_EQ((*block)[64 + 19], 0);
}

TEST(MediaChain, ARecordIsWrittenOnlyWhereTheBlockHoldsIt)
{
    auto block = std::make_unique<block_t>();
    media_record_content c{128, "C", false, {}};
    c.tables[0].assign(5, media_point{});   // 64 bytes
    EXPECT_TRUE(write_media_record(*block, media_block_size - 64, c));
    EXPECT_FALSE(write_media_record(*block, media_block_size - 32, c));
    EXPECT_FALSE(write_media_record(*block, media_block_size + 64, c));
    c.tables[0].assign(media_point_limit + 1, media_point{});
    EXPECT_FALSE(write_media_record(*block, 0, c));
}

TEST(MediaChain, RemovingARecordMovesTheRestDown)
{
    auto block = std::make_unique<block_t>();
    put_media_record(*block, 0, 'A', "Air", 128, true);
    put_media_record(*block, 128, 128, "Valve", 64, false);
    put_media_record(*block, 192, 'B', "Brine", 64, true);
    const block_t before = *block;
    remove_media_record(*block, 0, 128);
    const media_chain chain = scan_media_chain(*block);
    EXPECT_EQ(chain.length, 128u);
    ASSERT_EQ(chain.media.size(), 1u);
    EXPECT_EQ(chain.media[0].offset, 64u);
    EXPECT_EQ(chain.characteristics[0].offset, 0u);
    EXPECT_TRUE(std::equal(block->end() - 128, block->end(), before.end() - 128));
    // A record outside the block changes nothing.
    const block_t kept = *block;
    remove_media_record(*block, media_block_size - 64, 128);
    EXPECT_EQ(*block, kept);
}
