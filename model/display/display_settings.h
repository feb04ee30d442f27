// Root child 1: the display settings, a mirror of the display screens (root child 0) with a line per
// application. It holds the auto-browse interval, whether the relay outputs, date and time and main
// archive screens are shown, and the LCD settings.
#pragma once

#include <string>

#include "model/params/par_opcja.h"
#include "model/tree/par_hier.h"

class Par_MPlan;

enum display_settings_child : int {
    display_auto_interval = 0,
    first_display_mirror_leaf = 1,   // 1..6: applications A..Z
    display_relay_outputs = 7,
    display_date_and_time = 8,
    display_main_archive = 9,
    display_lcd = 10,
    display_settings_child_count = 11,
};

enum lcd_child : int { lcd_background = 0, lcd_backlight = 1, lcd_brightness = 2, lcd_dimmed = 3, lcd_child_count = 4 };

// A backlight brightness, 0 % to 100 % in steps of 5 %: the full brightness offers 50 % and up, the
// dimmed one up to 45 %.
class Par_BL final : public Par_Opcja {
public:
    explicit Par_BL(bool full);
    void reset() override;
    std::uint8_t value_text(std::string& buffer, std::uint8_t mode) override;
    std::uint8_t option_available() override;

private:
    bool full_;
};

class Par_LCD final : public Par_Gr {
public:
    Par_LCD();
};

class Par_HPlan final : public Par_Hier {
public:
    explicit Par_HPlan(Par_MPlan& screens);
    // The defaults, with the relay outputs, date and time and main archive screens shown.
    void reset() override;
};
