// The main screen of an application (section 53): items placed into the rows of its four tables by clicks
// on the grid and on the table's picture, removed by the question of a secondary click, the tables drawn
// as the display draws them, and the display settings.
#include <gtest/gtest.h>

#include "tests/model/display/display_fixture.h"
#include "tests/model/lcd/lcd_golden.h"
#include "tests/model/measured_applications.h"

namespace display_test {
namespace {

const std::string golden_dir = std::string(K316_SOURCE_DIR) + "/tests/model/display/golden/";

// The device pixel row in the middle of row r (0-based) of a table.
int large_row_y(int r) { return 14 + 17 * r + 8; }
int small_row_y(int r) { return 9 + 11 * r + 5; }

struct MainScreenTest : display_fixture {
    MainScreenTest()
    {
        // Totaliser 1 of the heat power on, and auxiliary value 57 given to application A.
        show_screens_of(heat_power);
        EXPECT_EQ(choose(functions_test::totaliser_item(1, 3), 1), answer_structure);
        measuring::give_auxiliary_value(doc(), 57, 0, 0, 0);
        doc().run_derived_tables();
        show_main_screen(0);
    }
    // The main screen grid's cell of value v in row 1 (the values of application A).
    std::uint32_t value_cell(int v)
    {
        const derived_tables& d = doc().derived();
        for (int c = 0; c < d.row_length[0]; ++c)
            if (d.value_rows[0][c] == v) return screen_item(main_screen_field::main_screen_grid, 1, c + 1);
        ADD_FAILURE() << "value " << v << " is not in the grid";
        return 0;
    }
    std::uint8_t row_code(int t, int r) { return doc().image[row_at(0, t - 1, r)]; }
    // Places the item of `cell` into row r of table t (both 1-based for the table, 0-based for the row).
    void place(std::uint32_t cell, int t, int r)
    {
        ASSERT_EQ(click(cell), answer_items_changed);
        ASSERT_EQ(click_table(t, large_row_y(r)), answer_items_changed);
    }
    byte_list picture(int t)
    {
        std::uint8_t flags = 0;
        s->query_item(screen_item(main_screen_field::table_picture, t), flags);
        return s->get_lcd_picture();
    }
};

TEST_F(MainScreenTest, AClickOnACellThenOnARowPlacesTheItem)
{
    struct placing_case {
        const char* what;
        std::uint32_t cell;
        int table, row;
        std::uint8_t code;
    };
    const placing_case cases[] = {
        {"a value of the application", value_cell(heat_power), 1, 0, std::uint8_t(heat_power)},
        {"an auxiliary value", value_cell(57), 2, 2, 21},
        {"a totaliser", screen_item(main_screen_field::main_screen_grid, 2, 1), 3, 1, std::uint8_t(heat_power + 32)},
    };
    for (const placing_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(click(c.cell), answer_items_changed);
        EXPECT_NE(show(c.cell).flags & item_highlighted, 0);
        EXPECT_EQ(click_table(c.table, large_row_y(c.row)), answer_items_changed);
        EXPECT_EQ(row_code(c.table, c.row), c.code);
        // The selection is forgotten: a second click places nothing.
        EXPECT_EQ(show(c.cell).flags & item_highlighted, 0);
        EXPECT_EQ(click_table(c.table, large_row_y(c.row + 1 < 3 ? c.row + 1 : 0)), answer_nothing);
    }
    EXPECT_TRUE(writes_itself_again(*s));
}

TEST_F(MainScreenTest, ClicksOffTheRowsChangeNothingAndPrintDecidesTheRows)
{
    ASSERT_EQ(click(value_cell(mass_flow)), answer_items_changed);
    const image_bytes before = image_at(doc(), main_screen_at(0), 25);
    // Above the first row, and below the third row of a large table: nothing, the selection stays.
    EXPECT_EQ(click_table(1, 5), answer_nothing);
    EXPECT_EQ(click_table(1, large_row_y(3)), answer_nothing);
    EXPECT_EQ(image_at(doc(), main_screen_at(0), 25), before);
    // Small print shows five rows: the fifth takes the item.
    ASSERT_EQ(choose(screen_item(main_screen_field::print, 1), print_small), answer_items_changed);
    EXPECT_EQ(click_table(1, small_row_y(4)), answer_items_changed);
    EXPECT_EQ(row_code(1, 4), std::uint8_t(mass_flow));
    EXPECT_NE(report().find("Row 5 -> A.q"), std::string::npos);
    // Back to large print the fifth row keeps its code but is not listed.
    ASSERT_EQ(choose(screen_item(main_screen_field::print, 1), print_large), answer_items_changed);
    EXPECT_EQ(row_code(1, 4), std::uint8_t(mass_flow));
    EXPECT_EQ(report().find("Row 5 -> "), std::string::npos);
    EXPECT_NE(report().find("Row 3 -> Empty"), std::string::npos);
}

TEST_F(MainScreenTest, ASecondaryClickOnAFilledRowAsksToRemoveIt)
{
    EXPECT_EQ(click_table(2, large_row_y(0), true), answer_nothing);   // an empty row: no question
    EXPECT_EQ(doc().question, nullptr);
    place(value_cell(heat_power), 2, 0);
    ASSERT_EQ(click_table(2, large_row_y(0), true), answer_question);
    EXPECT_EQ(s->get_answer_list(), string_list{"Remove"});
    EXPECT_EQ(row_code(2, 0), std::uint8_t(heat_power));
    EXPECT_NE(s->run_command(answer_command(0)), answer_nothing);
    EXPECT_EQ(row_code(2, 0), empty_row_code);
    EXPECT_TRUE(writes_itself_again(*s));
}

// Only the top bits 0 (the value) and 1 to 4 (its totaliser variants 1, 2, H, L) name an item. Any other
// code, and the code of a totaliser that is off, keeps its byte but shows, draws and reports nothing and
// asks nothing on a secondary click, as a row whose value lost its screens.
TEST_F(MainScreenTest, OnlyTheTopBitsOfAValueOrItsTotaliserNameAnItem)
{
    auto put = [&](std::uint8_t code) {
        doc().image[row_at(0, 0, 0)] = code;
        doc().read_trees();
    };
    auto empty_first_rows = [&] {
        const std::string text = report(), line = "Row 1 -> Empty";
        int n = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    put(empty_row_code);
    const byte_list empty_table = picture(1);
    const int empty_everywhere = empty_first_rows();
    for (int top = 0; top < 8; ++top) {
        const auto code = std::uint8_t(heat_power | top << 5);
        SCOPED_TRACE(testing::Message() << "code " << int{code});
        const bool names_item = top <= 1;   // the value, or its totaliser 1 (the only one on)
        put(code);
        EXPECT_EQ(picture(1) != empty_table, names_item);
        EXPECT_EQ(empty_first_rows(), empty_everywhere - (names_item ? 1 : 0));
        EXPECT_EQ(click_table(1, large_row_y(0), true), names_item ? answer_question : answer_nothing);
        EXPECT_EQ(doc().image[row_at(0, 0, 0)], code);
        EXPECT_TRUE(writes_itself_again(*s));
    }
}

TEST_F(MainScreenTest, TablesAreDrawnAsTheDisplayShowsThem)
{
    place(value_cell(heat_power), 1, 0);
    place(screen_item(main_screen_field::main_screen_grid, 2, 1), 1, 2);
    lcd_buffer lcd{};
    auto golden = [&](int t, const char* name) {
        const byte_list drawn = picture(t);
        ASSERT_EQ(drawn.size(), lcd.size());
        std::copy(drawn.begin(), drawn.end(), lcd.begin());
        expect_lcd_golden(lcd, golden_dir, name);
    };
    golden(1, "large_table");
    ASSERT_EQ(choose(screen_item(main_screen_field::print, 1), print_small), answer_items_changed);
    ASSERT_EQ(click(value_cell(57)), answer_items_changed);
    ASSERT_EQ(click_table(1, small_row_y(4)), answer_items_changed);
    ASSERT_EQ(click(value_cell(mass_flow)), answer_items_changed);
    ASSERT_EQ(click_table(1, small_row_y(3)), answer_items_changed);
    golden(1, "small_table");
}

TEST_F(MainScreenTest, BacklightLevelsAreOfferedInTheirHalves)
{
    auto percents = [](int from, int to) {
        string_list texts;
        for (int level = from; level <= to; ++level) texts.push_back(std::to_string(level * 5) + "%");
        return texts;
    };
    const std::uint32_t full = screen_item(main_screen_field::first_lcd + 2);
    const std::uint32_t dimmed = screen_item(main_screen_field::first_lcd + 3);
    EXPECT_EQ(show(full).options, percents(10, 20));
    EXPECT_EQ(show(full).chosen, 8);
    EXPECT_EQ(show(dimmed).options, percents(0, 9));
    EXPECT_EQ(show(dimmed).chosen, 7);
    // An entry past the list would take the first level, which the backlight brightness may not have.
    EXPECT_EQ(choose(full, 11), answer_nothing);
    EXPECT_EQ(doc().image[display_settings_at + 6], 18);
    EXPECT_NE(choose(full, 10), answer_nothing);
    EXPECT_EQ(doc().image[display_settings_at + 6], 20);
}

}  // namespace
}  // namespace display_test
