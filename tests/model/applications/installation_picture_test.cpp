// The installation pictures of a few installations, drawn by the applications of a document as their
// screens show them, compared with checked-in text images in golden/.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/applications/installation_picture.h"
#include "tests/model/applications/configured_document.h"
#include "tests/model/lcd/lcd_golden.h"

namespace {

const std::string golden_dir = std::string(K316_SOURCE_DIR) + "/tests/model/applications/golden/";

struct picture_case {
    const char* name;
    std::vector<std::uint8_t> options;   // of the configurator
    int language = 1;
};

}  // namespace

// Each installation as its application draws it (with its nominal values), through the item of the
// systems screen that shows the picture.
TEST(InstallationPicture, InstallationsDrawnAsTheirApplicationsShowThem)
{
    const picture_case cases[] = {
        {"superheated_steam_dp", {4, 0, 2}},
        {"water_loop_heating_dp_return_nominal", {2, 0, 0, 4, 1}},
        {"liquid_two_flows_cooling", {3, 0, 1, 1, 2, 0}},
        {"steam_condensate_boiling", {5, 1, 0, 1}},
        {"steam_condensate_boiling_french", {5, 1, 0, 1}, 2},
        {"steam_generating", {7, 1, 2, 1}},
        {"gas_nominal_pressure_and_temperature", {8, 2, 1, 1}},
        {"gas_pressure_measured", {8, 0, 0, 1}},
    };
    for (const picture_case& c : cases) {
        SCOPED_TRACE(c.name);
        select_device_language(c.language);
        {
            configured_document d;
            d.configure(0, c.options);
            d.caption(item_id{20, 0, 1, 4});
            expect_lcd_golden(d.doc.lcd, golden_dir, c.name);
        }
        select_device_language(1);
    }
}

// While it is being configured an installation says only what is assumed; an unconfigured one is empty.
TEST(InstallationPicture, WithoutAnApplicationOnlyTheAssumptionsAreWritten)
{
    configured_document d;
    current_document = &d.doc;
    lcd_buffer lcd{};
    lcd.fill(1);
    draw_installation_picture(lcd, installation_record{}, nullptr);
    EXPECT_EQ(std::count(lcd.begin(), lcd.end(), 0), lcd_width * lcd_height);
    draw_installation_picture(lcd, {4, 14, 3, 0, 0, 3}, nullptr);
    expect_lcd_golden(lcd, golden_dir, "water_nominal_pressure_being_configured");
    draw_installation_picture(lcd, {6, 6, 0, 0, 1, 3}, nullptr);   // a loop before heating or cooling is known
    expect_lcd_golden(lcd, golden_dir, "liquid_loop_being_configured");
}
