// Number texts of the device's edit fields, in single precision as the device computes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct parsed_number {
    float value = 0.0f;
    int fraction_digits = 0;   // digits after the decimal separator
};

// Spaces, an optional sign, digits with "," or "." as the decimal separator; any other character ends
// the number, and an empty text is 0. At most nine significant digits and 25 fraction digits are read;
// further digits are ignored.
parsed_number parse_number(std::string_view text);

// The value with `decimals` (0..9) digits after a ".".
std::string format_number(float value, int decimals);

// A limit as a message shows it: four decimals without trailing zeros or a trailing point.
std::string format_limit(float value);
