#include <gtest/gtest.h>

#include <cstring>

#include "tests/model/functions/functions_fixture.h"

namespace functions_test {
namespace {

constexpr std::size_t month_start_offset = 10735;
constexpr std::size_t output_offset(int n) { return 10744 + 16 * static_cast<std::size_t>(n); }
// Section 54: the month start and the first current output.
namespace of = other_settings_field;

struct OtherSettingsTest : functions_fixture {
    float float_at(std::size_t at)
    {
        float v;
        std::memcpy(&v, doc().image.data() + at, sizeof v);
        return v;
    }
    // A cell of the first output's value grid: its row and column, 1-based.
    std::uint32_t value_cell(int row, int column) { return other_item(of::output(0, of::output_values), row, column); }
};

TEST_F(OtherSettingsTest, MonthStartDayAndHour)
{
    const shown_item day = show(other_item(of::month_start_day));
    ASSERT_EQ(day.options.size(), 29u);
    EXPECT_EQ(day.options.front(), "01");
    EXPECT_EQ(day.options[27], "28");
    EXPECT_EQ(day.options.back(), "The last one");
    EXPECT_EQ(day.chosen, 0);
    EXPECT_EQ(show(other_item(of::month_start_hour)).options.back(), "23");
    EXPECT_EQ(show(other_item(of::month_start_hour)).chosen, 0);

    EXPECT_EQ(choose(other_item(of::month_start_day), 28), answer_value_changed);
    EXPECT_EQ(choose(other_item(of::month_start_day), 28), answer_nothing);
    EXPECT_EQ(show(other_item(of::month_start_day)).chosen, 28);
    EXPECT_EQ(doc().image[month_start_offset + 4], 1);   // the option byte after the day
    EXPECT_EQ(float_at(month_start_offset), 1.0f);       // the day stays stored
    EXPECT_NE(s->export_text().find("\r\n  Nominal month beginning\r\n    Day -> The last one\r\n    Hour = 0\r\n"),
              std::string::npos);

    EXPECT_EQ(choose(other_item(of::month_start_day), 4), answer_value_changed);
    EXPECT_EQ(choose(other_item(of::month_start_hour), 23), answer_value_changed);
    EXPECT_EQ(float_at(month_start_offset), 5.0f);
    EXPECT_EQ(doc().image[month_start_offset + 4], 0);
    EXPECT_EQ(float_at(month_start_offset + 5), 23.0f);
    EXPECT_NE(s->export_text().find("\r\n    Day = 5\r\n    Hour = 23\r\n"), std::string::npos);

    // A day read from a file outside the list selects no entry.
    const float hostile = 1e30f;
    std::memcpy(doc().image.data() + month_start_offset, &hostile, sizeof hostile);
    open_image();
    EXPECT_EQ(show(other_item(of::month_start_day)).chosen, 255);
}

TEST_F(OtherSettingsTest, CurrentOutputValueGrid)
{
    // The active values of A in rows of 8: heat powers, flows, pressure, temperature, density, then the
    // second point's power and flows.
    std::uint8_t flags = 0;
    s->query_item(other_item(of::output(0, of::output_values)), flags);
    EXPECT_EQ(s->get_grid_layout(), (byte_list{8, 2}));
    EXPECT_EQ(show(value_cell(1, 1)).caption, "A.P");
    EXPECT_EQ(show(value_cell(2, 2)).caption, "A.q\x1Ev");   // the second volume flow
    EXPECT_EQ(show(value_cell(2, 3)).flags, 0);   // no such cell
    EXPECT_FALSE(show(other_item(of::output(0, of::output_at_4mA))).flags & item_enabled);

    // Choose, then click again to clear; the scale follows the value's unit.
    EXPECT_EQ(s->get_usage_mask() & 6, 0);
    EXPECT_EQ(s->click_item(value_cell(1, 1), false), answer_items_changed);
    EXPECT_EQ(s->get_usage_mask() & 6, 2);   // the first output carries an active value
    EXPECT_TRUE(show(value_cell(1, 1)).flags & item_highlighted);
    EXPECT_FALSE(show(value_cell(1, 2)).flags & item_highlighted);
    EXPECT_EQ(doc().image[output_offset(0)], heat_power);
    EXPECT_EQ(unit_shown(other_item(of::output(0, of::output_at_4mA))), "kW");
    EXPECT_EQ(unit_shown(other_item(of::output(0, of::output_at_20mA))), "kW");
    EXPECT_TRUE(show(other_item(of::output(0, of::output_fail_on))).flags & item_enabled);
    EXPECT_EQ(s->click_item(value_cell(1, 3), false), answer_items_changed);
    EXPECT_EQ(unit_shown(other_item(of::output(0, of::output_at_4mA))), "kg/h");
    EXPECT_EQ(s->click_item(value_cell(1, 3), false), answer_items_changed);
    EXPECT_EQ(doc().image[output_offset(0)], 255);
    for (int field : {of::output(0, of::output_at_4mA), of::output(0, of::output_at_20mA), of::output(0, of::output_fail_on),
                      of::output(0, of::output_fail_current)})
        EXPECT_FALSE(show(other_item(field)).flags & item_enabled) << field;
}

TEST_F(OtherSettingsTest, CurrentOutputScaleAndFailCurrent)
{
    EXPECT_EQ(doc().image[output_offset(1)], 255);
    EXPECT_EQ(float_at(output_offset(1) + 6), 100.0f);
    EXPECT_EQ(float_at(output_offset(1) + 11), 22.0f);
    EXPECT_EQ(doc().image[output_offset(1) + 15], 0);   // no fail current

    ASSERT_EQ(s->click_item(value_cell(1, 3), false), answer_items_changed);
    EXPECT_EQ(show(other_item(of::output(0, of::output_fail_current))).text, "22.00");
    EXPECT_FALSE(show(other_item(of::output(0, of::output_fail_current))).flags & item_enabled);
    EXPECT_EQ(s->press_item(other_item(of::output(0, of::output_fail_on))), answer_items_changed);
    EXPECT_TRUE(show(other_item(of::output(0, of::output_fail_on))).flags & item_checked);
    EXPECT_EQ(type(other_item(of::output(0, of::output_fail_current)), "3.5"), answer_nothing);
    EXPECT_EQ(presenter.texts.back(), "VALUE OUT OF RANGE The value must range from 3.6 to 22.");
    EXPECT_EQ(type(other_item(of::output(0, of::output_fail_current)), "3.6"), answer_value_changed);
    EXPECT_EQ(type(other_item(of::output(0, of::output_at_20mA)), "2500"), answer_value_changed);
    EXPECT_NE(
        s->export_text().find("\r\n  4-20mA outputs\r\n    Output OUT1\r\n      Value -> A.qm \r\n"
                              "      4 mA = 0.00 kg/h\r\n      20 mA = 2500 kg/h\r\n"
                              "      Fail value = 3.60 mA\r\n    Output OUT2\r\n      Value -> None\r\n  Main Archive\r\n"),
        std::string::npos);

    // A value number read from a file past the values gives no unit and no value.
    doc().image[output_offset(0)] = 70;
    open_image();
    EXPECT_EQ(unit_shown(other_item(of::output(0, of::output_at_4mA))), "");
    EXPECT_FALSE(show(other_item(of::output(0, of::output_at_4mA))).flags & item_enabled);
    EXPECT_NE(s->export_text().find("\r\n    Output OUT1\r\n      Value -> None\r\n"), std::string::npos);
    EXPECT_EQ(s->get_usage_mask() & 6, 0);
}

}  // namespace
}  // namespace functions_test
