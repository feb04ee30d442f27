// Presentation kinds: what the screen engine asks of the parameter an item addresses, set in the
// document's `presentation_kind` before the parameter fills or applies the item.
#pragma once

#include <cstdint>

enum presentation : std::uint8_t {
    // An option or a number.
    presentation_none = 0,
    presentation_list = 1,
    presentation_list_without_first = 2,
    presentation_check = 3,
    presentation_check_inverted = 4,
    presentation_check_both_low = 5,    // check box over values 1 and 3 of a four-valued option
    presentation_check_both_high = 6,   // check box over values 1 and 2
    presentation_number = 8,
    presentation_second_number = 9,
    // A row grid: below this kind, the cell 8 x row + column (both counted from 0); this kind asks for
    // the grid's layout.
    presentation_grid_layout = 248,
    // + instance: 252 to 255 pick totaliser variant 0 to 3 of a list of totalisers.
    presentation_totaliser_variant = 251,
    // The process value of the document's position (in a list of values, the input assignment).
    presentation_current_value = 255,
};
