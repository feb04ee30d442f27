// The individual display screens of a process value (section 33): which screen variants a value can have,
// the choice of the primary screen, and the settings of its number format and bar graph.
#include <gtest/gtest.h>

#include "tests/model/display/display_fixture.h"
#include "tests/model/inputs/inputs_fixture.h"

namespace display_test {
namespace {

struct ValueScreensTest : display_fixture {
    // Which variants the value on the screen shows: its check boxes' flags.
    std::vector<bool> available_variants()
    {
        std::vector<bool> shown;
        for (int s = 0; s < screen_variant_count; ++s)
            shown.push_back((show(value_item(value_screens_field::first_variant + s)).flags & item_enabled) != 0);
        return shown;
    }
};

TEST_F(ValueScreensTest, TheVariantsAValueCanHave)
{
    struct variant_case {
        const char* what;
        int value;
        std::vector<bool> available;
    };
    const variant_case cases[] = {
        {"a primary value without totalisers", heat_power, {true, true, true, false, false, true, true}},
        {"a value not shown as a primary value", density, {true, false, false, false, false, false, false}},
    };
    for (const variant_case& c : cases) {
        SCOPED_TRACE(c.what);
        show_screens_of(c.value);
        EXPECT_EQ(available_variants(), c.available);
    }
    // The totaliser screens follow the value's totalisers: 1 or 2 for the first, H or L for the second.
    show_screens_of(heat_power);
    ASSERT_EQ(choose(functions_test::totaliser_item(2, 3), 1), answer_structure);
    EXPECT_EQ(available_variants(), (std::vector<bool>{true, true, true, true, false, true, true}));
    ASSERT_EQ(choose(functions_test::totaliser_item(4, 3), 1), answer_structure);
    EXPECT_EQ(available_variants(), (std::vector<bool>{true, true, true, true, true, true, true}));
    // Of a distance to saturation only the value list shows.
    show_screens_of(saturation);
    EXPECT_EQ(show(value_item(value_screens_field::format)).flags, 0);
    EXPECT_EQ(show(value_item(value_screens_field::primary)).flags, 0);
    EXPECT_NE(show(value_item(34)).flags, 0);
}

TEST_F(ValueScreensTest, ThePrimaryScreen)
{
    show_screens_of(heat_power);
    shown_item primary = show(value_item(value_screens_field::primary));
    EXPECT_EQ(primary.caption, "Primary");
    EXPECT_EQ(primary.options, (string_list{"", "", "", "~", "~", "", ""}));
    EXPECT_EQ(primary.chosen, large_digits);

    // Another screen becomes the primary one; choosing it again leaves none.
    EXPECT_EQ(choose(value_item(value_screens_field::primary), trend_graph), answer_value_changed);
    EXPECT_EQ(variant_byte(heat_power, large_digits), screen_visible);
    EXPECT_EQ(variant_byte(heat_power, trend_graph), screen_primary);
    EXPECT_EQ(show(value_item(value_screens_field::primary)).chosen, trend_graph);
    EXPECT_EQ(choose(value_item(value_screens_field::primary), trend_graph), answer_value_changed);
    EXPECT_EQ(show(value_item(value_screens_field::primary)).chosen, 255);
    for (int s = 0; s < screen_variant_count; ++s) EXPECT_NE(variant_byte(heat_power, s), screen_primary) << s;

    // A hidden screen is listed unavailable, and cannot be chosen; nor can one the value cannot have, nor
    // one past the list. Hiding the primary screen leaves none.
    EXPECT_EQ(press(value_item(value_screens_field::first_variant + bar_graph)), answer_items_changed);
    EXPECT_FALSE(checked(value_item(value_screens_field::first_variant + bar_graph)));
    EXPECT_EQ(show(value_item(value_screens_field::primary)).options[bar_graph], "~");
    for (int refused : {int{bar_graph}, int{totalisers_1_2}, int{screen_variant_count}, 255})
        EXPECT_EQ(choose(value_item(value_screens_field::primary), refused), answer_nothing) << refused;
    ASSERT_EQ(choose(value_item(value_screens_field::primary), min_max), answer_value_changed);
    EXPECT_EQ(press(value_item(value_screens_field::first_variant + min_max)), answer_items_changed);
    EXPECT_EQ(variant_byte(heat_power, min_max), screen_hidden);
    EXPECT_EQ(show(value_item(value_screens_field::primary)).chosen, 255);
    EXPECT_EQ(press(value_item(value_screens_field::first_variant + min_max)), answer_items_changed);
    EXPECT_EQ(variant_byte(heat_power, min_max), screen_visible);

    // With fewer than two screens available the choice is hidden.
    show_screens_of(density);
    EXPECT_EQ(show(value_item(value_screens_field::primary)).flags, 0);
    EXPECT_EQ(choose(value_item(value_screens_field::primary), large_digits), answer_nothing);
}

TEST_F(ValueScreensTest, FormatBarAndAutoBrowse)
{
    show_screens_of(mass_flow);
    const shown_item format = show(value_item(value_screens_field::format));
    EXPECT_EQ(format.options, (string_list{"00000", "0000.0", "000.00", "00.000", "0.0000"}));
    EXPECT_EQ(format.chosen, 1);
    EXPECT_EQ(show(value_item(value_screens_field::bar_full)).caption, "Bar 100%");
    EXPECT_EQ(show(value_item(value_screens_field::bar_full)).text, "100.00");
    EXPECT_EQ(show(value_item(value_screens_field::bar_zero)).caption, "Bar 0%");
    EXPECT_EQ(type(value_item(value_screens_field::bar_zero), "-12.5"), answer_value_changed);
    EXPECT_EQ(show(value_item(value_screens_field::bar_zero)).text, "-12.5");
    EXPECT_EQ(doc().values[mass_flow].bar_zero, -12.5f);
    EXPECT_TRUE(checked(value_item(value_screens_field::auto_browse)));
    EXPECT_EQ(press(value_item(value_screens_field::auto_browse)), answer_value_changed);
    EXPECT_FALSE(checked(value_item(value_screens_field::auto_browse)));
    EXPECT_EQ(doc().image[value_screens_at(mass_flow) + 11], 0);

    // Undo brings the value's copy back, and the value the format it kept.
    ASSERT_EQ(choose(value_item(value_screens_field::format), 4), answer_value_changed);
    EXPECT_EQ(doc().values[mass_flow].display_format, 4);
    s->run_command(command_undo);
    EXPECT_EQ(doc().values[mass_flow].display_format, 1);
    EXPECT_TRUE(writes_itself_again(*s));
}

TEST_F(ValueScreensTest, TheReportListsTheScreensOfEachValueOfItsApplication)
{
    show_screens_of(heat_power);
    ASSERT_EQ(choose(value_item(value_screens_field::primary), trend_graph), answer_value_changed);
    const std::string r = report();
    const std::string heat_power_screens =
        "\r\n      A.P [No tag]\r\n        Format -> 0000.0\r\n        Bar 100% = 100.00\r\n"
        "        Bar 0% = 0.00\r\n        Auto-browse -> Yes\r\n        Large digits -> Visible\r\n"
        "        Trend graph -> Primary\r\n        Bar graph -> Visible\r\n        Min,max -> Visible\r\n"
        "        Min,max (bar) -> Visible\r\n";
    EXPECT_NE(r.find(heat_power_screens), std::string::npos) << r;
    // A value not shown as a primary value reports only its large digits; the distance to saturation and
    // the absent values nothing; the thresholds screen of the application follows its values.
    EXPECT_NE(r.find("\r\n      A.ro [No tag]\r\n        Format -> 0000.0\r\n        Bar 100% = 100.00\r\n"
                     "        Bar 0% = 0.00\r\n        Auto-browse -> Yes\r\n        Large digits -> Visible\r\n"
                     "      A.P [No tag]\r\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("        Min,max (bar) -> Visible\r\n      Thresholds -> Visible\r\n    Relay outputs -> Visible"),
              std::string::npos)
        << r;
}

struct StateInputScreensTest : inputs_test::inputs_fixture {};

// Bar graphs and minimum and maximum mean nothing for a value read from an input in State mode.
TEST_F(StateInputScreensTest, AValueReadFromAStateInputHasNoBarsNorMinMax)
{
    add_auxiliary_value(55, 4, input_flow_or_other, 0);
    ASSERT_EQ(s->choose_option(inputs_test::row_item(10), 9), answer_structure);
    ASSERT_EQ(s->choose_option(inputs_test::input_item(10, input_field::mode), 2), answer_items_changed);
    doc().go_to_position(group_value, 4, 55);
    ASSERT_EQ(doc().where().value, 55);
    std::vector<bool> shown;
    for (int s_ = 0; s_ < screen_variant_count; ++s_)
        shown.push_back((show_item(*s, value_item(value_screens_field::first_variant + s_)).flags & item_enabled) != 0);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false, false}));
}

}  // namespace
}  // namespace display_test
