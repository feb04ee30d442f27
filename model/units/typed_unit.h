// A unit that the user types instead of choosing one from the unit table.
#pragma once

#include <string>
#include <string_view>

constexpr std::size_t typed_unit_max_length = 6;   // characters
constexpr int typed_unit_max_width = 37;           // LCD pixels in the large font

// 0 when the text (display character set) may be stored as a typed unit, else the device text that
// refuses it: too many characters, or too wide for the unit's place on the display.
int typed_unit_refusal(std::string_view text);

// The text as it is stored: without leading and trailing spaces.
std::string typed_unit_text(std::string_view text);
