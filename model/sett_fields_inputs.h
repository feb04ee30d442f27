// The fields of the inputs' sections: the input assignment (41) and the measuring input (42).
#pragma once

#include "model/sett_fields_common.h"

namespace assignment_field {   // 41
enum : std::uint8_t {
    rows = 3,   // cell r + 1: row r, a link to its value (instance 1) and its inputs' check list (instance 2)
};
enum : std::uint8_t { link_instance = 1, list_instance = 2 };
bool exists(int f);
}  // namespace assignment_field

namespace input_field {   // 42: instance n, input n (1 to 12)
enum : std::uint8_t {
    mode_letter = 0,   // the title item: one letter naming the input's mode
    mode = 3,
    unit_list = 4,
    unit_text = 5,
    characteristic = 6,
    first_frequency = 7,
    first_value = 8,
    second_frequency = 9,
    second_value = 10,
    cutoff_on = 11,
    cutoff = 12,
    pulses = 13,
    pulse_amount = 14,
    pulse_unit = 15,
    transmitter = 16,
    low_end = 17,
    full_scale = 18,
    filter = 19,
    fail_choice = 20,
    fail_value = 21,
    multiplier = 22,
    adjustment = 23,
    closed_value = 24,
    open_value = 25,
    failure_alarm = 32,
    failure_control = 33,
    failure_event = 34,
    recovery_event = 35,
    failure_text = 36,
    // The reactions of a two-state input: + 0 alarm, 1 control, 2 event, 3 swap intervals, 4 send a text.
    closed_reaction = 48,
    open_reaction = 64,
};
constexpr int reaction_lines = 16;   // fields of a reaction block, the reaction's lines among them
constexpr int reaction_count = 5;
bool exists(int f);
}  // namespace input_field
