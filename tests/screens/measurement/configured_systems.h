// Main systems configured through the model's application configurator (pop-up 57), driven item by
// item as its dialog would drive it: the screens of a system then show the variant of its installation.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/sett.h"

namespace configured {

// Configurator answers, one option index per step: the installation code they lead to.
inline constexpr std::initializer_list<int> superheated_steam = {4, 0, 0};     // code 0: frame 24
inline constexpr std::initializer_list<int> saturated_steam = {4, 1, 0};       // code 1: frame 25
inline constexpr std::initializer_list<int> gas_measured = {8, 0, 0, 0};       // code 13: frame 26

// Opens the configurator with the installation button `button` (an item of frame 20 or of a system
// frame), answers each step and completes; returns the model's last answer code (7 when the screen is
// to be rebuilt), or -1 when the configurator did not open.
inline int configure(sett& document, std::uint32_t button, std::initializer_list<int> answers)
{
    if (document.press_item(button) != popup_configurator)
        return -1;
    constexpr std::uint32_t question = item_id{popup_configurator, 0, 0, 3};
    constexpr std::uint32_t next = item_id{popup_configurator, 0, 0, 6};
    int code = 0;
    for (int answer : answers) {
        document.choose_option(question, std::uint8_t(answer));
        code = document.press_item(next);
    }
    return code;
}

}  // namespace configured
