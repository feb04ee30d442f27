// The six typical settings built into the program: each a valid settings file of its unit system whose
// application A measures superheated steam with the flowmeter its menu item names.
#include "model/file/file_layout.h"
#include "model/sett.h"
#include "app/typical_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the report shows of each flowmeter (the same in both unit systems where it has no unit).
const char* const configured[3][3] = {
    {"Type -> TERVIN\r\n", "Size -> DN100 - 4in\r\n", "Z -> 000950\r\n"},
    {"Type -> KORVEX\r\n", "Max F = 8000 kg/h\r\n", "E -> 000410\r\n"},
    {"Type -> Orifice, flange taps\r\n", "Diameter d = ", "Pipe exp = "},
};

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
        // Configured: the installation's answers, the element's type, its design values and the inputs of the
        // measured values are reported.
        const std::string report = document->export_text();
        for (const char* line : {"    A.Steam header\r\n      Installation\r\n",
                                 "-> The flow and heat of steam\r\n", "-> SUPERHEATED,",
                                 "How the steam flowrate is measured? -> With a DIFFERENTIAL PRESSURE device",
                                 "    Assign\r\n      A.pD  -> IN1\r\n      A.TD  -> IN7\r\n      A.dpD -> IN2\r\n",
                                 configured[tag / 2][0], configured[tag / 2][1], configured[tag / 2][2]})
            EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    }
    EXPECT_TRUE(typical_settings_file(6).empty());
    EXPECT_TRUE(typical_settings_file(-1).empty());
}

}
