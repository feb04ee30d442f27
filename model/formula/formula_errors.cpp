#include "model/formula/formula_errors.h"

#include <array>

#include "model/texts/device_texts.h"

namespace {

constexpr int none = -1;

// Rows 1 to 29. Row 27 (a value not in use, or a symbol without characters) has no texts of its own on
// the device; it shows the title of row 26 so that the user is told what is wrong.
constexpr std::array<formula_error_texts, formula_error_count> rows = {{
    {212, 213},   // 1 unexpected character
    {214, 215},   // 2 unexpected end
    {216, 217},   // 3 ")" expected
    {218, 219},   // 4 "," expected
    {220, 221},   // 5 expression expected
    {222, 223},   // 6 missing expression before the operator
    {224, 225},   // 7 misused operator
    {226, 227},   // 8 number too long
    {228, 229},   // 9 missing exponent
    {230, 232},   // 10 wrong exponent
    {231, 232},   // 11 exponent out of range
    {233, 234},   // 12 wrong number
    {235, 236},   // 13 numeric expected
    {237, 238},   // 14 logical expected
    {239, 240},   // 15 empty formula
    {239, 241},   // 16 empty relay-output formula
    {242, 243},   // 17 added or subtracted quantities differ
    {242, 244},   // 18 compared quantities differ
    {242, 245},   // 19 second and third operand differ
    {246, 247},   // 20 unknown unit
    {248, 249},   // 21 unknown physical quantity
    {250, 251},   // 22 wrong physical quantity
    {252, none},  // 23 formula too long
    {253, none},  // 24 unexpected character or identifier
    {254, none},  // 25 "(" expected
    {255, none},  // 26 unknown symbol
    {255, none},  // 27 value not in use, or empty symbol
    {209, 210},   // 28 the formula's own value
    {209, 211},   // 29 a value that depends on this formula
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
