// What the inputs screen (frames 41 and 42 and the digital input sub-frames) shares: the thick grey
// boxes and rules, its sections and the fields of an input's items.
#pragma once

#include <cstdint>

#include "model/sett.h"

namespace inputs {

// A box or rule: grey, 5 pixels wide, clear inside.
inline constexpr const char* border = "pen=clGray/5;brush=clear";
inline constexpr int rule_width = 5;

inline constexpr std::uint8_t assignment_section = 0x29;   // frame 41
inline constexpr std::uint8_t inputs_section = 0x2A;       // frame 42 and its sub-frames

// The fields of input n's items (instance n) on frame 42 and its sub-frames.
namespace field {
enum : std::uint8_t {
    mode_letter = 0x00,   // the title item: one letter naming the input's mode
    mode = 0x03,
    unit_list = 0x04,
    unit_text = 0x05,
    characteristic = 0x06,
    first_frequency = 0x07,
    first_value = 0x08,
    second_frequency = 0x09,
    second_value = 0x0A,
    cutoff_on = 0x0B,
    cutoff = 0x0C,
    pulses = 0x0D,
    pulse_amount = 0x0E,
    pulse_unit = 0x0F,
    transmitter = 0x10,
    low_end = 0x11,
    full_scale = 0x12,
    filter = 0x13,
    fail_choice = 0x14,
    fail_value = 0x15,
    multiplier = 0x16,
    adjustment = 0x17,
    closed_value = 0x18,
    open_value = 0x19,
    failure_alarm = 0x20,
    failure_control = 0x21,
    failure_event = 0x22,
    recovery_event = 0x23,
    failure_text = 0x24,
    // The reactions of a two-state input: + 0 alarm, 1 control, 2 event, 3 swap intervals, 4 send a text.
    closed_reaction = 0x30,
    open_reaction = 0x40,
};
}  // namespace field

// The item of field `f` of input `input` (1 ... 12).
constexpr item_id input_item(int input, std::uint8_t f)
{
    return {inputs_section, 0, static_cast<std::uint8_t>(input), f};
}

}  // namespace inputs
