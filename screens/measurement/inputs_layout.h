// What the inputs screen (frames 41 and 42 and the digital input sub-frames) shares: the thick grey
// boxes and rules, its sections and the fields of an input's items.
#pragma once

#include <cstdint>

#include "model/sett.h"
#include "model/sett_fields_inputs.h"

namespace inputs {

// A box or rule: grey, 5 pixels wide, clear inside.
inline constexpr const char* border = "pen=clGray/5;brush=clear";
inline constexpr int rule_width = 5;

inline constexpr std::uint8_t assignment_section = 41;   // frame 41
inline constexpr std::uint8_t inputs_section = 42;       // frame 42 and its sub-frames

// The fields of input n's items (instance n) on frame 42 and its sub-frames.
namespace field = ::input_field;

// The item of field `f` of input `input` (1 ... 12).
constexpr item_id input_item(int input, std::uint8_t f)
{
    return {inputs_section, 0, static_cast<std::uint8_t>(input), f};
}

}  // namespace inputs
