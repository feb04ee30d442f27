// The fields of the sections of the position's process value: its display screens (33), its details
// (34 to 38), its thresholds (39) and its totalisers (40).
#pragma once

#include "model/sett_fields_common.h"

namespace value_screens_field {   // 33
enum : std::uint8_t {
    format = 3,
    bar_full = 4,
    bar_zero = 5,
    primary = 6,
    auto_browse = 7,
    first_variant = 16,   // 16 to 31: the screen variants in child order
    last_variant = 31,
    values_grid = 34,
    main_archive = 35,    // the value in the main archive
    hourly_archive = 36,  // the value in the hourly archive
    current_output = 37,  // the value on the first current output
};
bool exists(int f);
}  // namespace value_screens_field

namespace value_field {   // 34 to 38: a main system's value (34 to 36) or an auxiliary value (37, 38)
enum : std::uint8_t {
    tag = 3,                // of frame 36: the value's caption
    symbol = 4,
    unit_list = 5,
    typed_unit = 6,
    input_assignment = 7,
    type = 8,
    ignore_units = 9,
    formula = 10,
    change_formula = 11,
    special_value_note = 12,
};
bool exists(int f);
}  // namespace value_field

namespace threshold_field {   // 39: instance 1 to 4, the threshold
enum : std::uint8_t {
    mode = 3,
    level = 4,
    hysteresis = 5,
    alarm = 6,
    control = 7,
    crossing = 8,
    releasing = 9,
    swap_intervals = 10,
    colour = 11,
    send_text = 12,
};
bool exists(int f);
}  // namespace threshold_field

namespace totaliser_field {   // 40: instance 1 to 4, the variant 1, 2, H, L
enum : std::uint8_t {
    mode = 3,
    limit = 4,
    unit = 5,
    format = 6,
    hourly_archive = 7,   // the variant in the hourly archive
    algorithm = 8,        // of H, only in Polish
};
bool exists(int f);
}  // namespace totaliser_field
