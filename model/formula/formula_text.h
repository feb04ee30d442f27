// The text form of a formula, as the user types it, and its conversion to and from the coded form.
//
// The text form: numbers with an optional exponent after "e" (3.21e8, 5.27e-7); "+", "-", "*", "/";
// parentheses; "sqrt(" ... ")"; value symbols (a system letter "A", "B", "C", "X", "Y" or "Z", "." and
// the value's symbol of one to three letters or digits, matched exactly); spaces, which are dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/formula/formula_environment.h"
#include "model/formula/formula_errors.h"

// The characters [start, end) of the text that one coded byte was made of.
struct text_span {
    std::uint16_t start = 0;
    std::uint16_t end = 0;
};

struct coded_formula {
    std::string bytes;               // the coded form, without its terminating NUL
    std::vector<text_span> sources;  // one per coded byte, then one for the end of the text
};

// The longest text that is converted (positions and spans are 16-bit).
constexpr std::size_t formula_text_limit = 0xFFFE;

// Converts the text form into `out`, writing at most `capacity` coded bytes (the terminating NUL not
// counted). The symbols are looked up among the values of their application; a value whose state is not
// `value_usable` is refused. Errors 23 to 29, with their position and length in characters of the text:
// 23 the capacity is exhausted (length 0); 24 a character outside the text form, an identifier other
// than "sqrt", or a number that follows a number with only spaces between; 25 "sqrt" without "(";
// 26 a symbol that names no value of its application; 27 to 29 a symbol without characters or of a value
// that is not in use, the formula's own value, or a value that depends on it.
formula_error text_to_coded(std::string_view text, std::size_t capacity, const symbol_pool& symbols,
                            const value_states& states, coded_formula& out);

// The text form of a coded formula (up to its first NUL). A byte of a value without a symbol becomes "?",
// so that the text refuses to compile rather than name another value.
std::string coded_to_text(std::string_view coded, const symbol_pool& symbols);

// The characters of the text that the coded bytes [position, position + length) were made of; the end
// of the coded form maps to the end of the text.
formula_error error_in_text(const coded_formula& coded, formula_error coded_error);
