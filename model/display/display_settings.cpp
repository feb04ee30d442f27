/*
 * Builds the display settings: the group's own options, the LCD subgroup and, through its base
 * class, the lines mirrored from the display screens. Both brightness leaves share one scale of 21
 * levels, and a flag decides which half of it each may use. Options store list indices, and the
 * resets put back the defaults that differ from the base class's.
 */
#include "model/display/display_settings.h"

#include <array>

#include "model/display/display_screens.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"

namespace {

// Levels 0 to 20, so that the last one times 5 gives 100 %.
constexpr int brightness_levels = 21;
constexpr int percent_per_level = 5;
// The border between the two leaves: levels 0 to 9 belong to the dimmed brightness and 10 to 20 to
// the full one. Both defaults below must stay on their own side of it.
constexpr std::uint8_t first_full_level = 10;   // 50 %
constexpr std::uint8_t default_full_level = 18;   // 90 %
constexpr std::uint8_t default_dimmed_level = 7;  // 35 %

const text_ref* auto_intervals()
{
    // The entries are not sorted by length: index 0 is 2 seconds and index 4 is 0.7 seconds.
    // Reordering them would change the meaning of stored values.
    static const text_ref options[] = {device_ref(text_2_secs), device_ref(text_3_secs), device_ref(text_4_secs),
                                       device_ref(text_5_secs), device_ref(text_0_7_sec), device_ref(text_1_sec),
                                       device_ref(text_1_5_sec), end_ref()};
    return options;
}

const text_ref* background_colours()
{
    static const text_ref options[] = {device_ref(text_white), device_ref(text_black), end_ref()};
    return options;
}

const text_ref* backlight_times()
{
    static const text_ref options[] = {device_ref(text_3_mins_display), device_ref(text_5_mins_display),
                                       device_ref(text_7_mins), device_ref(text_10_mins_display),
                                       device_ref(text_still_on), device_ref(text_1_min),
                                       device_ref(text_2_mins_display), end_ref()};
    return options;
}

// The levels' texts are their own (value_text); the list only counts them.
const text_ref* brightness_options()
{
    // Filled once, on the first call, and static so that the returned pointer stays valid. The end
    // mark sits at index 21, after the 21 blank entries.
    static const auto options = [] {
        std::array<text_ref, brightness_levels + 1> o{};
        o.fill(fixed_ref(""));
        o[brightness_levels] = end_ref();
        return o;
    }();
    return options.data();
}

// The mirrored lines have no help but still need their rows, because the help column is matched to
// children by position.
constexpr auto display_rows = std::to_array<help_row<int>>({
    {display_auto_interval, text_help_display_auto_interval},
    {first_display_mirror_leaf, no_help},
    {first_display_mirror_leaf + 1, no_help},
    {first_display_mirror_leaf + 2, no_help},
    {first_display_mirror_leaf + 3, no_help},
    {first_display_mirror_leaf + 4, no_help},
    {first_display_mirror_leaf + 5, no_help},
    {display_relay_outputs, text_help_display_relay_outputs},
    {display_date_and_time, text_help_display_date_and_time},
    {display_main_archive, text_help_display_main_archive},
    {display_lcd, no_help},
});
static_assert(rows_in_child_order(display_rows, display_settings_child_count));

constexpr auto lcd_rows = std::to_array<help_row<lcd_child>>({
    {lcd_background, no_help},
    {lcd_backlight, text_help_lcd_backlight},
    {lcd_brightness, no_help},
    {lcd_dimmed, no_help},
});
static_assert(rows_in_child_order(lcd_rows, lcd_child_count));

}  // namespace

Par_BL::Par_BL(bool full) : Par_Opcja(device_text(full ? 83 : 84), brightness_options()), full_(full) {}

void Par_BL::reset() { value = full_ ? default_full_level : default_dimmed_level; }

std::uint8_t Par_BL::value_text(std::string& buffer, std::uint8_t)
{
    // The text comes from the stored level and ignores the mode: level 18 gives "90%".
    buffer = std::to_string(value * percent_per_level) + "%";
    return 0;
}

// Judges the level currently in value. Level 9 (45 %) is available to the dimmed leaf and not to
// the full one; level 10 is the reverse.
std::uint8_t Par_BL::option_available() { return (value >= first_full_level) == full_ ? 1 : 0; }

void Par_BL::on_change(std::uint8_t old)
{
    if (!option_available()) value = old;
}

Par_LCD::Par_LCD() : Par_Gr(device_text(text_lcd_display), lcd_child_count, help_column<lcd_rows>())
{
    add(lcd_background, new Par_Opcja(device_text(text_background_colour), background_colours()));
    add(lcd_backlight, new Par_Opcja(device_text(text_backlight), backlight_times()));
    add(lcd_brightness, new Par_BL(true));
    add(lcd_dimmed, new Par_BL(false));
}

Par_HPlan::Par_HPlan(Par_MPlan& screens) : Par_Hier(&screens, display_settings_child_count, first_display_mirror_leaf)
{
    // Set here because the Par_Hier constructor is not given a help column, unlike Par_Gr in
    // Par_LCD. Children 1 to 6 are not added below; the base class receives the index of the first
    // of them.
    help_ = help_column<display_rows>();
    add(display_auto_interval, new Par_Opcja(device_text(text_auto_interval), auto_intervals()));
    add(display_relay_outputs, new Par_Opcja(device_text(text_relay_outputs_display), hidden_visible_options()));
    add(display_date_and_time, new Par_Opcja(device_text(text_date_and_time), hidden_visible_options()));
    add(display_main_archive, new Par_Opcja(device_text(text_main_archive_display), hidden_visible_options()));
    add(display_lcd, new Par_LCD());
}

void Par_HPlan::reset()
{
    // The base reset runs first, or it could undo the values set below. In hidden_visible_options
    // 1 means visible; the interval and the LCD group keep what the base gave them.
    Par_Hier::reset();
    for (int c : {display_relay_outputs, display_date_and_time, display_main_archive})
        static_cast<Par_Opcja*>(child(c))->value = 1;
}
