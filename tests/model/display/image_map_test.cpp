// Where the display screens and the display settings lie in the settings image, and what new settings hold
// there.
#include <gtest/gtest.h>

#include "model/display/display_screens.h"
#include "model/display/main_screen.h"
#include "model/display/value_screens.h"
#include "tests/model/display/display_fixture.h"
#include "tests/model/image_bytes.h"

namespace display_test {
namespace {

TEST(DisplayImageMap, PlacesAndDefaultsOfNewSettings)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        const serving_scope serving(d);
        Par_MPlan& screens = static_cast<Par_MPlan&>(*d.settings_tree()->child(root_screens));

        // Every application's thresholds screen shown.
        EXPECT_EQ(offset_of(d, screens), screens_at);
        EXPECT_EQ(image_at(d, screens_at, 6), image_bytes(6, 1));

        // A main screen: auto-browse on, then four large tables of five empty rows.
        expected_bytes main_screen;
        main_screen.u8(1);
        for (int t = 0; t < main_screen_table_count; ++t) main_screen.u8(print_large).u8(empty_row_code, 5);
        for (int a = 0; a < application_count; ++a) {
            screens.main_screens().select_copy(std::uint8_t(a));
            EXPECT_EQ(offset_of(d, screens.main_screens()), main_screen_at(a)) << a;
            EXPECT_EQ(offset_of(d, screens.main_screens().table(2)), main_screen_at(a) + 13) << a;
            EXPECT_EQ(image_at(d, main_screen_at(a), 25), main_screen.b) << a;
        }

        // A value's screens: "0000.0", the bar from 0 to 100 with two decimals each, auto-browse on, every
        // variant visible and large digits primary unless the value is not shown as a primary value (the
        // densities and enthalpies, the differential pressures, the heat coefficient).
        for (int v = 0; v < process_value_count; ++v) {
            const int q = v % values_per_main_application;
            const bool primary = v >= first_auxiliary_value || !(q == 6 || q == 7 || q == 8 || q == 13 || q == 14 ||
                                                                 q == 15 || q == 17);
            const image_bytes expected = expected_bytes{}
                                             .u8(1)
                                             .f32(100)
                                             .u8(2)
                                             .f32(0)
                                             .u8(2)
                                             .u8(1)
                                             .u8(primary ? screen_primary : screen_visible)
                                             .u8(screen_visible, 6)
                                             .b;
            EXPECT_EQ(image_at(d, value_screens_at(v), 19), expected) << v;
            EXPECT_EQ(d.values[v].display_format, 1) << v;
        }
        screens.value_screens().select_copy(20);
        EXPECT_EQ(offset_of(d, screens.value_screens()), value_screens_at(20));

        // Interval 2 s, the three additional screens shown, a white background, the backlight dimmed after
        // 3 minutes, brightness 90 %, dimmed 35 %.
        EXPECT_EQ(offset_of(d, *d.settings_tree()->child(root_screens_mirror)->as_group()), display_settings_at);
        EXPECT_EQ(image_at(d, display_settings_at, 8), (image_bytes{0, 1, 1, 1, 0, 0, 18, 7}));

        EXPECT_TRUE(writes_itself_again(*s));
    }
}

// A write of the tree writes only the copies selected since the last write: edits of two values' screens
// and of two main screens each reach the image, and a read leaves every copy to be written again.
struct DisplayCopiesTest : display_fixture {};

TEST_F(DisplayCopiesTest, EditsOfSeveralCopiesAllReachTheImage)
{
    show_screens_of(heat_power);
    ASSERT_EQ(choose(value_item(value_screens_field::format), 3), answer_value_changed);
    show_screens_of(mass_flow);
    ASSERT_EQ(type(value_item(value_screens_field::bar_full), "250"), answer_value_changed);
    show_screens_of(volume_flow);
    EXPECT_EQ(doc().image[value_screens_at(heat_power)], 3);
    EXPECT_EQ(image_at(doc(), value_screens_at(mass_flow) + 1, 4), expected_bytes{}.f32(250).b);
    EXPECT_EQ(doc().values[heat_power].display_format, 3);
    EXPECT_EQ(doc().values[mass_flow].bar_full, 250.0f);

    // Bytes of other copies that only a file sets are read, and written back as they are.
    doc().image[value_screens_at(40)] = 4;
    doc().image[main_screen_at(5)] = 0;
    doc().read_trees();
    EXPECT_EQ(doc().values[40].display_format, 4);
    show_main_screen(0);
    ASSERT_EQ(choose(screen_item(main_screen_field::print, 1), print_small), answer_items_changed);
    EXPECT_EQ(doc().image[main_screen_at(0) + 1], print_small);
    EXPECT_EQ(doc().image[value_screens_at(40)], 4);
    EXPECT_EQ(doc().image[main_screen_at(5)], 0);
    EXPECT_EQ(doc().image[value_screens_at(heat_power)], 3);
    EXPECT_TRUE(writes_itself_again(*s));
}

}  // namespace
}  // namespace display_test
