// The formula error codes and the table of their device texts (title and explanation of each code).
#pragma once

#include <cstdint>

enum formula_error_code : std::uint8_t {
    formula_ok = 0,
    // The parser.
    formula_unexpected_character = 1,
    formula_unexpected_end = 2,
    formula_closing_expected = 3,   // ")" expected: too many arguments
    formula_comma_expected = 4,     // "," and a next argument expected: too few arguments
    formula_expression_expected = 5,
    formula_missing_left_operand = 6,
    formula_misused_operator = 7,
    formula_number_too_long = 8,
    formula_exponent_missing = 9,
    formula_exponent_wrong = 10,
    formula_exponent_out_of_range = 11,
    formula_wrong_number = 12,
    // The check.
    formula_numeric_expected = 13,
    formula_logical_expected = 14,
    formula_empty = 15,
    formula_empty_relay = 16,
    formula_added_quantities_differ = 17,
    formula_compared_quantities_differ = 18,
    formula_alternatives_differ = 19,
    formula_unknown_unit = 20,
    formula_unknown_quantity = 21,
    formula_wrong_quantity = 22,
    // The conversion of the text form (its own codes 1 to 7 reported 22 higher).
    formula_too_long = 23,
    formula_unexpected_identifier = 24,
    formula_parenthesis_expected = 25,
    formula_unknown_symbol = 26,
    formula_value_not_in_use = 27,
    formula_own_value = 28,
    formula_dependent_value = 29,
};

constexpr int formula_error_count = 29;

// A formula error: its code and the characters it points at (positions in the text or the coded form,
// as the function that reports it says).
struct formula_error {
    std::uint8_t code = formula_ok;
    std::uint16_t position = 0;
    std::uint16_t length = 0;

    explicit operator bool() const { return code != formula_ok; }
    bool operator==(const formula_error&) const = default;
};

// The device texts of one error row; -1: none.
struct formula_error_texts {
    int title;
    int explanation;
};

// Row `code` (1..29); a row of no texts for any other code.
formula_error_texts formula_error_row(int code);

// The title and the explanation of an error in the current device language (display character set);
// the empty text where the row has none. The titles of codes 28 and 29 begin with the display prefix
// of a device message.
const char* formula_error_title(int code);
const char* formula_error_explanation(int code);
