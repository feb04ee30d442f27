#include <gtest/gtest.h>

#include <array>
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
