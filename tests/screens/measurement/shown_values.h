// The value detail panels (frames 34 to 38) on the recording document with every item a panel can show,
// filled as the model fills them: the captions are the device texts of the current language, the lists
// and texts those of a value of that kind. The real model hides the auxiliary values' items until its
// auxiliary values exist; the tests, the review pictures and the benchmark use this meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "tests/screens/measurement/shown_inputs.h"

namespace shown_values {

using shown_inputs::text;
using shown_inputs::texts;

// A panel's item.
constexpr std::uint32_t item(int section, int field)
{
    return item_id{std::uint8_t(section), 0, 0, std::uint8_t(field)};
}

// The input list of a value read from input 2 (its second option): IN1 and 2 to 12, every fourth refused.
inline fake_item inputs_item()
{
    string_list inputs{text(723) + "1"};
    for (int k = 2; k <= 12; ++k)
        inputs.push_back((k % 4 == 0 ? "~" : "") + std::to_string(k));
    return {.caption = text(455), .options = inputs, .chosen = 1};
}

// How an auxiliary value's unit is shown: from the list of the table's units, or typed.
enum class unit_shown { listed, typed };

// Every item of panel `section` (34 to 38) shown; `doc` lists that panel alone.
inline void fill(recording_sett& doc, int section, unit_shown unit = unit_shown::listed)
{
    doc.sections = {std::uint8_t(section)};
    auto at = [&](int field) -> fake_item& { return doc.item(item(section, field)); };
    const string_list flow_units = {"kg/h", "t/h", "kg/s", "lb/h", "klb/h"};
    switch (section) {
    case 34:
    case 35:
        at(3) = {.caption = "A.q\x1em\x1f" "D", .edit_text = "Steam to the turbine 2"};
        at(5) = {.caption = text(128), .options = flow_units, .chosen = 4};
        if (section == 34)
            at(7) = inputs_item();
        break;
    case 36:
        at(3) = {.caption = "A.\x1aT Distance to saturation 25"};
        at(5) = {.caption = text(128), .options = {"K"}, .chosen = 0};
        at(12) = {.caption = text(448)};
        break;
    case 37:
    case 38: {
        const bool computed = section == 38;
        at(4) = {.caption = "X.", .edit_text = "T1"};
        at(3) = {.caption = text(445), .edit_text = "Condensate return 25 chr"};
        at(8) = {.caption = text(432), .options = texts({434, 435, 436, 437}), .chosen = std::uint8_t(computed ? 3 : 2)};
        at(5) = {.caption = text(128), .options = {"\xB0" "C", "K", "kWh/m\x18", "MJ/kg"}, .chosen = 2};
        at(6) = {.caption = text(128), .edit_text = "imp/s"};
        (unit == unit_shown::listed ? at(6) : at(5)).flags = 0;
        if (computed) {
            at(9) = {.caption = text(438), .options = {text(441), text(440)}, .chosen = 1};
            at(10) = {.caption = "X.T1 =", .edit_text = "(A.Tc-B.Tc)*1.05+3.5"};
            at(11) = {.caption = text(207)};
        } else {
            at(7) = inputs_item();
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace shown_values
