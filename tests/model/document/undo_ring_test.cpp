// The undo ring keeps the media block without its trailing zeros and shares it between entries: every
// entry still gives back exactly the bytes stored in it, and tells any changed byte from the ones it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/document/undo_ring.h"

namespace {

// A media block with bytes at the given offsets.
struct media_case {
    const char* name;
    std::vector<std::size_t> set;
};

const media_case media_cases[] = {
    {"empty", {}},
    {"first byte", {0}},
    {"last byte", {media_block_size - 1}},
    {"zeros between records", {0, 63, 64 * 40 + 5}},
    {"both ends", {0, media_block_size - 1}},
};

std::unique_ptr<stored_settings> settings_with(const media_case& c, std::uint8_t image_byte)
{
    auto settings = std::make_unique<stored_settings>();
    settings->image[7] = image_byte;
    settings->users.users[3].name[0] = 'U';
    settings->users.users[3].rights = 0x5A5A;
    for (std::size_t at : c.set) settings->media[at] = static_cast<std::uint8_t>(at % 251 + 1);
    return settings;
}

TEST(UndoRing, EveryEntryGivesBackItsOwnBytesWhateverTheOthersHold)
{
    const std::size_t count = std::size(media_cases);
    std::vector<std::unique_ptr<stored_settings>> stored;
    undo_ring ring;
    // Each media state twice in a row (shared), the entries wrapping round the ring.
    for (int e = 0; e < undo_ring_size + 4; ++e) {
        stored.push_back(settings_with(media_cases[(e / 2) % count], static_cast<std::uint8_t>(e)));
        ring.store(e, *stored.back(), position{std::uint8_t(e % 12), 1, std::uint8_t(e)});
    }
    for (int e = 4; e < undo_ring_size + 4; ++e) {
        const stored_settings& expected = *stored[static_cast<std::size_t>(e)];
        const std::string where = std::string("entry ") + std::to_string(e) + ", " + media_cases[(e / 2) % count].name;
        EXPECT_TRUE(ring.holds(e, expected)) << where;
        // Loaded over settings that hold other media, so the trailing zeros must be written too.
        auto loaded = settings_with(media_cases[(e / 2 + 2) % count], 0xEE);
        ring.load(e, *loaded);
        EXPECT_EQ(loaded->media, expected.media) << where;
        EXPECT_TRUE(std::equal(loaded->image.begin(), loaded->image.begin() + image_checksum_offset, expected.image.begin()))
            << where;
        EXPECT_EQ(loaded->users, expected.users) << where;
        EXPECT_EQ(ring.stored_position(e), (position{std::uint8_t(e % 12), 1, std::uint8_t(e)})) << where;
    }
}

TEST(UndoRing, AnyChangedByteMeansTheEntryNoLongerHoldsTheSettings)
{
    for (const media_case& c : media_cases) {
        auto settings = settings_with(c, 1);
        undo_ring ring;
        ring.store(0, *settings, position{});
        ASSERT_TRUE(ring.holds(0, *settings)) << c.name;
        struct change {
            const char* what;
            std::uint8_t* byte;
        };
        const change changes[] = {
            {"media start", &settings->media[0]},
            {"media end", &settings->media[media_block_size - 1]},
            {"media middle", &settings->media[media_block_size / 2]},
            {"image", &settings->image[image_checksum_offset - 1]},
            {"user name", &settings->users.users[24].name[9]},
        };
        for (const change& ch : changes) {
            const std::uint8_t kept = *ch.byte;
            *ch.byte = static_cast<std::uint8_t>(kept ^ 0x40);
            EXPECT_FALSE(ring.holds(0, *settings)) << c.name << ", " << ch.what;
            *ch.byte = kept;
        }
        // The checksum bytes of the image are no part of a snapshot.
        settings->image[image_checksum_offset] ^= 1;
        EXPECT_TRUE(ring.holds(0, *settings)) << c.name;
    }
}

TEST(UndoRing, AnEntryStoredAsHoldingTheLastMediaTakesWhatTheLastStoreTook)
{
    // The caller vouches that the block is the one stored last: the entry shares it unread, even where
    // the block was emptied meanwhile, and an empty last store gives zeros.
    for (const media_case& c : media_cases) {
        for (const media_case& before : media_cases) {
            const std::string where = std::string(before.name) + " then " + c.name;
            auto first = settings_with(before, 1);
            auto second = settings_with(c, 2);
            auto unread = settings_with(media_cases[0], 3);
            undo_ring ring;
            ring.store(0, *first, position{});
            ring.store(1, *second, position{});
            ring.store(2, *unread, position{}, true);
            EXPECT_TRUE(ring.holds(2, *unread, true)) << where;
            auto loaded = settings_with(media_cases[4], 0xEE);
            ring.load(2, *loaded);
            EXPECT_EQ(loaded->media, second->media) << where;
            EXPECT_EQ(loaded->image[7], 3) << where;
        }
    }
}

}  // namespace
