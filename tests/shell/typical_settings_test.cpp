// The six typical settings built into the program: each a valid settings file of its unit system.
#include "model/file/file_layout.h"
#include "model/sett.h"
#include "shell/typical_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(TypicalSettings, EachFileOpensWithItsUnitSystemAndSavesUnchanged)
{
    for (int tag = 0; tag < typical_settings_count; ++tag) {
        SCOPED_TRACE(tag);
        std::span<const std::uint8_t> stored = typical_settings_file(tag);
        ASSERT_EQ(stored.size(), 11674u);
        byte_list bytes(stored.begin(), stored.end());
        bool message = false;
        set_message_presenter([&](const std::string&, int) { return message = true; });
        auto document = read_settings_file(bytes);
        set_message_presenter({});
        ASSERT_TRUE(document);
        EXPECT_FALSE(message);
        // The settings image closes the file; its unit byte is 0 for metric settings.
        EXPECT_EQ(bytes[bytes.size() - image_file_size + unit_set_offset] != 0, tag % 2 == 1);
        EXPECT_FALSE(document->is_from_older_version());
        EXPECT_EQ(document->save_file(), bytes);
    }
    EXPECT_TRUE(typical_settings_file(6).empty());
    EXPECT_TRUE(typical_settings_file(-1).empty());
}

}
