// The fields of section 53: the display screens of the position's system, with the grid of its main
// screen.
#pragma once

#include "model/sett_fields_common.h"

namespace main_screen_field {   // 53
enum : std::uint8_t {
    print = 3,              // instance n: table n's print
    table_picture = 4,      // instance n: table n shown
    main_screen_grid = 5,   // the main screen's grid: row 1 the system's values, then the rows of codes
    placing_help = 6,
    auto_browse = 7,
    thresholds_screen = 8,
    relay_outputs_screen = 9,   // 9 to 11: the display settings' screens, in child order from child 7
    date_time_screen = 10,
    main_archive_screen = 11,
    auto_interval = 12,
    first_lcd = 65,         // 65 to 68: the LCD settings, in child order
    lcd_background = 65,
    lcd_backlight = 66,
    lcd_brightness = 67,
    lcd_dimmed = 68,
};
bool exists(int f);
}  // namespace main_screen_field
