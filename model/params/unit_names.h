// Unit texts of the current document's unit table, as the number parameters show them.
#pragma once

#include <cstdint>

// The text of unit `code` of the current document's unit table; empty for 0 and unknown codes.
const char* unit_name(std::uint8_t code);

// The code of the unit named `metric_text` in the current document's table (its imperial counterpart
// in imperial settings); 0 when there is none.
std::uint8_t unit_code_of(const char* metric_text);
