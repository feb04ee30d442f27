// Display bytes that no editor writes, as a damaged or foreign file may hold them: every row code, format
// and screen state is read, drawn, reported, clicked and written back without reaching outside a table.
#include <gtest/gtest.h>

#include "tests/model/display/display_fixture.h"

namespace display_test {
namespace {

struct HostileDisplayBytes : display_fixture {};

TEST_F(HostileDisplayBytes, EveryByteValueIsDrawnReportedClickedAndWrittenBack)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = static_cast<std::uint8_t>(b);
        // Every row of application A's tables, the print sizes, and every byte of the heat power's screens.
        for (int t = 0; t < main_screen_table_count; ++t) {
            doc().image[main_screen_at(0) + 1 + 6 * std::size_t(t)] = byte;
            for (int r = 0; r < table_row_limit; ++r) doc().image[row_at(0, t, r)] = byte;
        }
        for (std::size_t k = 0; k < 19; ++k) doc().image[value_screens_at(heat_power) + k] = byte;
        doc().image[display_settings_at + 6] = byte;
        doc().read_trees();

        show_main_screen(0);
        std::uint8_t flags = 0;
        for (int t = 1; t <= main_screen_table_count; ++t) {
            s->query_item(screen_item(main_screen_field::table_picture, t), flags);
            EXPECT_EQ(s->get_lcd_picture().size(), 160u * 80u);
        }
        report();
        for (int y : {0, 20, 40, 79}) {
            if (click_table(1, y, true) == answer_question) s->run_command(answer_command(0));
            ASSERT_EQ(click(screen_item(main_screen_field::main_screen_grid, 1, 1)), answer_items_changed);
            click_table(2, y);
        }
        show_screens_of(heat_power);
        for (int field = 3; field < value_screens_field::first_variant + screen_variant_count; ++field)
            show(value_item(field));
        choose(value_item(value_screens_field::primary), 1);
        ASSERT_TRUE(writes_itself_again(*s));
    }
}

}  // namespace
}  // namespace display_test
