#include "model/display/display_settings.h"

#include <array>

#include "model/display/display_screens.h"
#include "model/texts/device_texts.h"

namespace {

constexpr int brightness_levels = 21;
constexpr int percent_per_level = 5;
constexpr std::uint8_t first_full_level = 10;   // 50 %
constexpr std::uint8_t default_full_level = 18;   // 90 %
constexpr std::uint8_t default_dimmed_level = 7;  // 35 %

const text_ref* auto_intervals()
{
    static const text_ref options[] = {device_ref(47), device_ref(48), device_ref(49), device_ref(50),
                                       device_ref(51), device_ref(52), device_ref(53), end_ref()};
    return options;
}

const text_ref* background_colours()
{
    static const text_ref options[] = {device_ref(72), device_ref(73), end_ref()};
    return options;
}

const text_ref* backlight_times()
{
    static const text_ref options[] = {device_ref(76), device_ref(77), device_ref(78), device_ref(79),
                                       device_ref(80), device_ref(81), device_ref(82), end_ref()};
    return options;
}

// The levels' texts are their own (value_text); the list only counts them.
const text_ref* brightness_options()
{
    static const auto options = [] {
        std::array<text_ref, brightness_levels + 1> o{};
        o.fill(fixed_ref(""));
        o[brightness_levels] = end_ref();
        return o;
    }();
    return options.data();
}

const text_ref* display_help()
{
    static const text_ref help[display_settings_child_count] = {
        device_ref(46), end_ref(), end_ref(), end_ref(), end_ref(), end_ref(),
        end_ref(),      device_ref(66), device_ref(68), device_ref(70), end_ref(),
    };
    return help;
}

const text_ref* lcd_help()
{
    static const text_ref help[lcd_child_count] = {end_ref(), device_ref(75), end_ref(), end_ref()};
    return help;
}

}  // namespace

Par_BL::Par_BL(bool full) : Par_Opcja(device_text(full ? 83 : 84), brightness_options()), full_(full) {}

void Par_BL::reset() { value = full_ ? default_full_level : default_dimmed_level; }

std::uint8_t Par_BL::value_text(std::string& buffer, std::uint8_t)
{
    buffer = std::to_string(value * percent_per_level) + "%";
    return 0;
}

std::uint8_t Par_BL::option_available() { return (value >= first_full_level) == full_ ? 1 : 0; }

Par_LCD::Par_LCD() : Par_Gr(device_text(44), lcd_child_count, lcd_help())
{
    add(lcd_background, new Par_Opcja(device_text(71), background_colours()));
    add(lcd_backlight, new Par_Opcja(device_text(74), backlight_times()));
    add(lcd_brightness, new Par_BL(true));
    add(lcd_dimmed, new Par_BL(false));
}

Par_HPlan::Par_HPlan(Par_MPlan& screens) : Par_Hier(&screens, display_settings_child_count, first_display_mirror_leaf)
{
    help_ = display_help();
    add(display_auto_interval, new Par_Opcja(device_text(45), auto_intervals()));
    add(display_relay_outputs, new Par_Opcja(device_text(65), hidden_visible_options()));
    add(display_date_and_time, new Par_Opcja(device_text(67), hidden_visible_options()));
    add(display_main_archive, new Par_Opcja(device_text(69), hidden_visible_options()));
    add(display_lcd, new Par_LCD());
}

void Par_HPlan::reset()
{
    Par_Hier::reset();
    for (int c : {display_relay_outputs, display_date_and_time, display_main_archive})
        static_cast<Par_Opcja*>(child(c))->value = 1;
}
