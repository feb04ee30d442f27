#include "model/formula/formula_errors.h"

#include <array>

#include "model/texts/device_texts.h"

namespace {

constexpr int none = -1;

// Rows 1 to 29. Row 27 (a value not in use, or a symbol without characters) has no texts of its own on
// the device; it shows the title of row 26 so that the user is told what is wrong.
constexpr std::array<formula_error_texts, formula_error_count> rows = {{
    {text_unexpected_character, text_unexpected_character_detail}, // 1 unexpected character
    {text_unexpected_end, text_unexpected_end_detail},             // 2 unexpected end
    {text_bracket_expected, text_too_many_parameters},             // 3 ")" expected
    {text_next_parameter_expected, text_too_few_parameters},       // 4 "," expected
    {text_expression_expected, text_expression_expected_detail},   // 5 expression expected
    {text_missing_expression, text_missing_expression_detail},     // 6 missing expression before the operator
    {text_misused_operator, text_misused_operator_detail},         // 7 misused operator
    {text_long_number, text_long_number_detail},                   // 8 number too long
    {text_missing_exponent, text_missing_exponent_detail},         // 9 missing exponent
    {text_wrong_exponent, text_exponent_range},                    // 10 wrong exponent
    {text_exponent_out_of_range, text_exponent_range},             // 11 exponent out of range
    {text_wrong_number, text_wrong_number_detail},                 // 12 wrong number
    {text_wrong_numeric_type, text_numeric_expected},              // 13 numeric expected
    {text_wrong_logical_type, text_logical_expected},              // 14 logical expected
    {text_empty_formula, text_empty_formula_detail},               // 15 empty formula
    {text_empty_formula, text_empty_relay_formula},                // 16 empty relay-output formula
    {text_different_quantities, text_added_quantities_differ},     // 17 added or subtracted quantities differ
    {text_different_quantities, text_compared_quantities_differ},  // 18 compared quantities differ
    {text_different_quantities, text_operand_quantities_differ},   // 19 second and third operand differ
    {text_unknown_unit, text_unknown_unit_detail},                 // 20 unknown unit
    {text_unknown_quantity, text_unknown_quantity_detail},         // 21 unknown physical quantity
    {text_wrong_quantity, text_wrong_quantity_detail},             // 22 wrong physical quantity
    {text_formula_too_long, none},                                 // 23 formula too long
    {text_unexpected_identifier, none},                            // 24 unexpected character or identifier
    {text_opening_bracket_expected, none},                         // 25 "(" expected
    {text_unknown_symbol, none},                                   // 26 unknown symbol
    {text_unknown_symbol, none},                                   // 27 value not in use, or empty symbol
    {text_value_refused, text_own_value},                          // 28 the formula's own value
    {text_value_refused, text_dependent_value},                    // 29 a value that depends on this formula
}};

}  // namespace

formula_error_texts formula_error_row(int code)
{
    if (code < 1 || code > formula_error_count) return {none, none};
    return rows[static_cast<std::size_t>(code - 1)];
}

const char* formula_error_title(int code)
{
    return device_text(formula_error_row(code).title);
}

const char* formula_error_explanation(int code)
{
    return device_text(formula_error_row(code).explanation);
}
