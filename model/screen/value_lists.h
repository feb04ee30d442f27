// Lists of process values on the screens: a system's own values, its added values, its whole row, or
// the values that need a measuring input.
#pragma once

#include <cstdint>

#include "model/screen/screen_item.h"
#include "model/values/value_names.h"

// Modes of a value list.
enum value_list_mode : std::uint8_t {
    list_style = value_style_letter | value_style_tag,   // the value_caption_style of the captions
    list_style_letter = value_style_letter,
    list_style_tag = value_style_tag,
    list_own_part = 0x04,       // the system's own values (with list_added_part: the whole row)
    list_added_part = 0x08,     // the values added to the system
    list_auxiliary = 0x10,      // with list_by_instance: the auxiliary systems X, Y, Z by instance
    list_by_instance = 0x20,    // the list's system comes from the instance, not the position
    list_removable = 0x40,      // auxiliary values can be removed, and stay clickable in the wizard
};

// Runs the operation on cell C of the list in `route` (C = 0: the list's length for the grid layout);
// the route ends answered, or hidden when no value stands at the item.
void run_value_list(const screen_item& item, item_route& route);
