// New metric settings in the editor whose application A measures steam (steam_application), driven
// through sett as frames 33 and 53 drive them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/display/display_screens.h"
#include "model/display/main_screen.h"
#include "model/display/row_codes.h"
#include "model/display/value_screens.h"
#include "model/root/param.h"
#include "model/sett_fields_main_screen.h"
#include "model/sett_fields_values.h"
#include "tests/model/functions/functions_fixture.h"
#include "tests/model/image_bytes.h"

namespace display_test {

constexpr std::uint32_t value_item(int field) { return item_id{33, 0, 0, std::uint8_t(field)}; }

constexpr std::uint32_t screen_item(int field, int instance = 0, int cell = 0)
{
    return item_id{53, std::uint8_t(cell), std::uint8_t(instance), std::uint8_t(field)};
}

// The variants of a value's screens.
enum : int { large_digits = 0, trend_graph, bar_graph, totalisers_1_2, totalisers_h_l, min_max, min_max_bar };

// Image offsets of the display groups.
constexpr std::size_t screens_at = 107;
constexpr std::size_t main_screen_at(int a) { return screens_at + 6 + 25 * static_cast<std::size_t>(a); }
constexpr std::size_t value_screens_at(int v) { return screens_at + 156 + 19 * static_cast<std::size_t>(v); }
constexpr std::size_t display_settings_at = 1441;
// The row code byte of row r of table t (0-based) of application a's main screen.
constexpr std::size_t row_at(int a, int t, int r) { return main_screen_at(a) + 1 + 6 * t + 1 + r; }

struct display_fixture : functions_test::functions_fixture {
    Par_MPlan& screens() { return static_cast<Par_MPlan&>(*doc().settings_tree()->child(root_screens)); }

    // The screens of value v of application A on the screen.
    void show_screens_of(int v) { show_value(v); }
    // The main screen of application a on the screen.
    void show_main_screen(int a = 0)
    {
        s->run_command(go_to_group_command(group_main_screen));
        doc().go_to_position(group_main_screen, std::uint8_t(a), keep_position);
        ASSERT_EQ(doc().where().group, group_main_screen);
        ASSERT_EQ(doc().where().system, a);
    }

    int press(std::uint32_t item) { return s->press_item(item); }
    int click(std::uint32_t item, bool secondary = false) { return s->click_item(item, secondary); }
    // A click on table t's picture (1-based) at device pixel (x, y).
    int click_table(int t, int y, bool secondary = false, int x = 60)
    {
        return s->click_picture(screen_item(main_screen_field::table_picture, t), secondary, std::uint8_t(x),
                                std::uint8_t(y));
    }
    bool checked(std::uint32_t item) { return (show(item).flags & item_checked) != 0; }

    // The state (hidden, visible, primary) of variant s of value v, as the image holds it.
    std::uint8_t variant_byte(int v, int s) { return doc().image[value_screens_at(v) + 12 + std::size_t(s)]; }
    std::string report() { return s->export_text(); }
};

}  // namespace display_test
