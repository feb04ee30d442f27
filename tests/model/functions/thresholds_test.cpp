/*
 * Tests the thresholds of the measured values through the screen items, and checks the outcome in
 * the image, the relay counts, the hints, the messages and the text report. An item names a
 * threshold and a field but no value, so show_value must first bring up the copy that choose, type
 * and show then work on. Items number the thresholds from 1, while the image and the formula
 * interface number them from 0. Choosing the mode entry that is already chosen switches a
 * threshold off, and 255 means that no entry is chosen.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/values/value_links.h"
#include "tests/model/functions/functions_fixture.h"

namespace functions_test {
namespace {

// The records are 17 bytes long and a value has four of them, hence the step of 68. For v = 1 and
// i = 3 the offset is 5093 + 68 + 51 = 5212.
constexpr std::size_t threshold_offset(int v, int i)
{
    return 5093 + 68 * static_cast<std::size_t>(v) + 17 * static_cast<std::size_t>(i);
}

struct ThresholdsTest : functions_fixture {
    // The level is a float one byte into the record. With a step of 17 bytes the floats cannot all
    // be aligned, so the bytes are copied out instead of being read through a float pointer.
    float level_in_image(int v, int i)
    {
        float level;
        std::memcpy(&level, doc().image.data() + threshold_offset(v, i) + 1, sizeof level);
        return level;
    }
};

// Formulas that use the state of one threshold.
struct threshold_in_formula final : formula_usage {
    int value, threshold;
    threshold_in_formula(int v, int i) : value(v), threshold(i) {}
    bool used_in_formula(int) override { return false; }
    std::vector<std::uint8_t> offered_values() override { return {}; }
    // Reports a single pair as used, with the threshold counted from 0: (pressure, 1) protects
    // what the screen calls threshold 2.
    bool threshold_used_in_formula(int v, int i) override { return v == value && i == threshold; }
};

TEST_F(ThresholdsTest, CopiesOfTwoValuesKeepTheirOwnSettings)
{
    struct edit {
        int value;
        int threshold;
        const char* level;
    };
    // The heat power is edited before and after the mass flow, so its last edit is made on a copy
    // that was left and shown again. The three levels are exact in binary, which lets the checks
    // below compare floats for equality.
    const edit edits[] = {{heat_power, 1, "85.5"}, {mass_flow, 1, "12"}, {heat_power, 4, "-3.25"}};
    for (const edit& e : edits) {
        show_value(e.value);
        ASSERT_EQ(choose(threshold_item(e.threshold, threshold_field::mode), 0), answer_items_changed);
        ASSERT_EQ(type(threshold_item(e.threshold, threshold_field::level), e.level), answer_value_changed);
        EXPECT_TRUE(relay_usage_holds(doc()));
    }
    show_value(heat_power);
    EXPECT_EQ(show(threshold_item(1, threshold_field::level)).text, "85.5");
    EXPECT_EQ(show(threshold_item(4, threshold_field::level)).text, "-3.25");
    EXPECT_EQ(unit_shown(threshold_item(1, threshold_field::level)), "kW");
    EXPECT_FALSE(show(threshold_item(2, threshold_field::level)).flags & item_enabled);   // off: only its mode
    show_value(mass_flow);
    EXPECT_EQ(show(threshold_item(1, threshold_field::level)).text, "12");
    EXPECT_EQ(unit_shown(threshold_item(1, threshold_field::level)), "kg/h");
    EXPECT_EQ(show(threshold_item(4, threshold_field::mode)).chosen, 255);   // off: neither High nor Low
    EXPECT_EQ(level_in_image(heat_power, 0), 85.5f);
    EXPECT_EQ(level_in_image(heat_power, 3), -3.25f);
    EXPECT_EQ(level_in_image(mass_flow, 0), 12.0f);
    // Threshold 4 of the mass flow was not edited. Finding -3.25 here would mean that the heat
    // power's edit had reached the wrong copy.
    EXPECT_EQ(level_in_image(mass_flow, 3), 0.0f);
}

TEST_F(ThresholdsTest, WhichValuesHaveThresholds)
{
    struct value_case {
        int value;
        bool thresholds;
    };
    // The density is active but no primary value; the distance to saturation is watched.
    for (const value_case c : {value_case{heat_power, true}, value_case{pressure, true}, value_case{density, false},
                               value_case{saturation, true}}) {
        show_value(c.value);
        const byte_list sections = s->get_screen_sections();
        // Section 39 holds the thresholds, so it must occur once for a value that has them and not
        // at all for the density.
        EXPECT_EQ(std::count(sections.begin(), sections.end(), 39), c.thresholds ? 1 : 0) << c.value;
    }
    // A value measured by an input in State mode has none.
    struct state_input final : value_input_links {
        // Mode 6 is given for the pressure alone; the other values get -1.
        int assigned_input_mode(int v) override { return v == pressure ? 6 : -1; }
        bool protocol_input(int) override { return false; }
        void unit_changed(int) override {}
        void share_unit(int) override {}
    } inputs;
    // The pressure had its section in the loop above, so its absence below comes from these links.
    // They must be in place before show_value builds the screen.
    doc().groups.value_inputs = &inputs;
    show_value(pressure);
    const byte_list sections = s->get_screen_sections();
    EXPECT_EQ(std::count(sections.begin(), sections.end(), 39), 0);
    // The links are a local object and the document lives on in the fixture, so the pointer is
    // cleared before the object goes.
    doc().groups.value_inputs = nullptr;
}

TEST_F(ThresholdsTest, ADistanceToSaturationIsWatchedFromBelowOnly)
{
    show_value(saturation);
    const shown_item mode = show(threshold_item(1, threshold_field::mode));
    EXPECT_EQ(mode.options, (string_list{"~", "On"}));   // the set's first member is not offered
    // A result of 0 from rfind with start position 0 means that the hint begins with this text;
    // the rest of it is left open.
    EXPECT_EQ(s->get_item_hint(threshold_item(1, threshold_field::mode)).rfind("This threshold activates as", 0), 0u);
    // Index 0 is the "~" placeholder, so "On" has index 1, the place that "Low" takes for other
    // values.
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 1), answer_items_changed);
    EXPECT_EQ(show(threshold_item(1, threshold_field::mode)).chosen, 1);
    EXPECT_EQ(type(threshold_item(1, threshold_field::level), "-1"), answer_nothing);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], "VALUE OUT OF RANGE The value must range from 0 to 99999.");
    EXPECT_EQ(s->get_item_hint(threshold_item(1, threshold_field::level)).rfind("A distance to the saturation", 0), 0u);
    // Another value's thresholds go back to High and Low, with their own help and no minimum.
    show_value(heat_power);
    EXPECT_EQ(show(threshold_item(1, threshold_field::mode)).options, (string_list{"High", "Low"}));
    EXPECT_EQ(s->get_item_hint(threshold_item(1, threshold_field::level)), "");
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 1), answer_items_changed);
    // The same "-1" was refused for the saturation, so accepting it here shows that the minimum of
    // 0 did not stay behind when the value changed.
    EXPECT_EQ(type(threshold_item(1, threshold_field::level), "-1"), answer_value_changed);
}

TEST_F(ThresholdsTest, AThresholdThatAFormulaUsesStaysOn)
{
    show_value(pressure);
    ASSERT_EQ(choose(threshold_item(2, threshold_field::mode), 1), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(2, threshold_field::control), 2), answer_structure);   // RL2
    threshold_in_formula formulas(pressure, 1);
    formula_usage* const document_formulas = doc().groups.formulas;
    doc().groups.formulas = &formulas;
    // Index 1 is already chosen, so this asks for switching off. The formula refuses it, and the
    // mode and the relay taken through the control selector must both stay as they were.
    EXPECT_EQ(choose(threshold_item(2, threshold_field::mode), 1), answer_nothing);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], "This treshold cannot be turned off, for it is already used in a formula.");
    EXPECT_EQ(show(threshold_item(2, threshold_field::mode)).chosen, 1);
    EXPECT_EQ(usage(1), 1u);
    // Another mode is no switching off.
    EXPECT_EQ(choose(threshold_item(2, threshold_field::mode), 0), answer_items_changed);
    EXPECT_TRUE(relay_usage_holds(doc()));
    // The replacement is local to this test, so the document gets its former pointer back before
    // that object ends.
    doc().groups.formulas = document_formulas;
}

TEST_F(ThresholdsTest, EventsAreTwoCheckBoxesOverOneOption)
{
    show_value(heat_power);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    const std::uint32_t crossing = threshold_item(1, threshold_field::crossing);
    const std::uint32_t releasing = threshold_item(1, threshold_field::releasing);
    EXPECT_EQ(show(crossing).caption, "Crossing");
    EXPECT_EQ(show(releasing).caption, "Releasing");
    struct press {
        std::uint32_t box;
        std::uint8_t option;   // None, Both, Crossing, Releasing
    };
    // The presses walk through the four options from None: crossing gives 2, adding releasing
    // gives 1 (Both), taking crossing away leaves 3, and taking releasing away returns to 0.
    for (const press p : {press{crossing, 2}, press{releasing, 1}, press{crossing, 3}, press{releasing, 0}}) {
        EXPECT_EQ(s->press_item(p.box), answer_value_changed);
        EXPECT_EQ(doc().image[threshold_offset(heat_power, 0) + 13], p.option);
        // Both boxes are read from the one option byte: crossing is checked for 1 and 2, releasing
        // for 1 and 3.
        EXPECT_EQ((show(crossing).flags & item_checked) != 0, p.option == 1 || p.option == 2);
        EXPECT_EQ((show(releasing).flags & item_checked) != 0, p.option == 1 || p.option == 3);
    }
}

TEST_F(ThresholdsTest, ReportListsTheThresholdsThatAreOn)
{
    // With no threshold on, the heading and the tag line are followed directly by the totalisers,
    // without a line for any value.
    const std::string nothing_on = s->export_text();
    EXPECT_NE(nothing_on.find("\r\n  Alarms and control\r\n    A.[No tag]\r\n  Totalisers\r\n"), std::string::npos);

    show_value(heat_power);
    ASSERT_EQ(choose(threshold_item(2, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(type(threshold_item(2, threshold_field::level), "85.5"), answer_value_changed);
    // Index 3 of the alarm list is RL2, after "None", "Message only" and "RL1". Taking the relay
    // also makes it latched, which the last check of this test looks for.
    ASSERT_EQ(choose(threshold_item(2, threshold_field::alarm), 3), answer_structure);
    ASSERT_EQ(s->press_item(threshold_item(2, threshold_field::crossing)), answer_value_changed);
    ASSERT_EQ(s->press_item(threshold_item(2, threshold_field::releasing)), answer_value_changed);
    show_value(saturation);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 1), answer_items_changed);
    const std::string report = s->export_text();
    // The text ends at the mode of the second threshold, so its remaining lines are not compared.
    // The two values must follow each other directly, with no threshold that is off between them.
    const std::string expected =
        "\r\n  Alarms and control"
        "\r\n    A.[No tag]"
        "\r\n      A.P [No tag]"
        "\r\n        Threshold 2 [ H 85.5 ]"
        "\r\n          Mode -> High"
        "\r\n          Level = 85.5 kW"
        "\r\n          Hysteresis = 0.00 kW"
        "\r\n          Alarm -> RL2"
        "\r\n          Control -> None"
        "\r\n          Event -> Both crossing and releasing"
        "\r\n          Send a text -> No"
        "\r\n          Swap intervals -> No"
        "\r\n          Colour -> No change"
        "\r\n      A.h [No tag]"
        "\r\n        Threshold 1 [ H 0.00 ]"
        "\r\n          Mode -> On";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
    // The relay that the alarm took reports its mode.
    EXPECT_NE(report.find("\r\n  Relay outputs\r\n    Output RL2 [Latched]\r\n      Mode -> Latched\r\n"
                          "      Active -> Closed\r\n  "),
              std::string::npos);
}

}  // namespace
}  // namespace functions_test
