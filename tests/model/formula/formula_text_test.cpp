// The text form: conversion to the coded form and back, and the error of every class of bad formula
// with the characters it points at.
#include <gtest/gtest.h>

#include <string>

#include "model/formula/formula_compile.h"
#include "model/formula/formula_text.h"
#include "tests/model/formula/formula_fixture.h"

namespace {

TEST(FormulaText, ConvertsToCodedBytesAndBack)
{
    struct conversion {
        const char* text;
        std::string coded;
        const char* back;   // the text form of the coded bytes: spaces dropped
    };
    const conversion cases[] = {
        {"2 + 3", "2\x01" "3", "2+3"},
        {"A.qm*1.5e-3", "\x82\x03" "1.5*\x02" "3", "A.qm*1.5e-3"},
        {"sqrt (A.dp) / X.a", "B\x88)\x04\xB6", "sqrt(A.dp)/X.a"},
        {"-(A.qmR - 2.)", "\x02(\x8A\x02" "2.)", "-(A.qmR-2.)"},
        {"3.21e8", "3.21*8", "3.21e8"},
        {"  A.ro  ", "\x86", "A.ro"},
        {"(A.TK)", "(\x8C)", "(A.TK)"},
    };
    const fixture_formulas formulas;
    const value_states states = formula_value_states(formula_data{}, x_c, formulas);
    for (const conversion& c : cases) {
        SCOPED_TRACE(c.text);
        coded_formula coded;
        EXPECT_FALSE(text_to_coded(c.text, formula_pool_capacity, formulas.symbols(), states, coded));
        EXPECT_EQ(coded.bytes, c.coded);
        EXPECT_EQ(coded.sources.size(), coded.bytes.size() + 1);
        EXPECT_EQ(coded_to_text(coded.bytes, formulas.symbols()), c.back);
    }
}

TEST(FormulaText, ByteOfAValueWithoutSymbolIsShownAsAnError)
{
    const fixture_formulas formulas;
    // Value 30 has no symbol, and there is no value 62.
    EXPECT_EQ(coded_to_text("\x82\x01\x9E\x01\xBE", formulas.symbols()), "A.qm+?+?");
    EXPECT_EQ(coded_to_text(std::string("\x82\0\x82", 3), formulas.symbols()), "A.qm");
}

TEST(FormulaText, EveryClassOfBadFormulaPointsAtItsCharacters)
{
    struct bad_formula {
        const char* text;
        int owner;
        int code;
        int position;
        int length;
    };
    constexpr int relay = formula_relay_owner;
    const bad_formula cases[] = {
        // Characters and identifiers.
        {"2 $ 3", x_c, formula_unexpected_identifier, 2, 1},
        {"2 # 3", x_c, formula_unexpected_character, 2, 1},
        {"2+3)", x_c, formula_unexpected_character, 3, 1},
        {"foo(2)", x_c, formula_unexpected_identifier, 0, 3},
        {"e5", x_c, formula_unexpected_identifier, 0, 2},
        {"1 2", x_c, formula_unexpected_identifier, 2, 1},   // no number follows a number
        {"sqrt 2", x_c, formula_parenthesis_expected, 0, 6},
        // Symbols: matched exactly; a value not in use or without a symbol, the formula's own value.
        {"A.xyz + 1", x_c, formula_unknown_symbol, 0, 5},
        {"A.QM", x_c, formula_unknown_symbol, 0, 4},
        {"A.qmRS", x_c, formula_unknown_symbol, 0, 6},
        {"Aqm", x_c, formula_unexpected_identifier, 0, 2},
        {"A.", x_c, formula_value_not_in_use, 0, 2},
        {"1+B.qm", x_c, formula_value_not_in_use, 2, 4},
        {"X.c+1", x_c, formula_own_value, 0, 3},
        // Structure: missing brackets and operands; the end of the text is one past its last character.
        {"(2+3", x_c, formula_unexpected_end, 4, 1},
        {"2+", x_c, formula_expression_expected, 2, 1},
        {"()", x_c, formula_expression_expected, 1, 1},
        {"*2", x_c, formula_missing_left_operand, 0, 1},
        {"", x_c, formula_empty, 0, 0},
        {"   ", relay, formula_empty_relay, 0, 0},
        // Numbers.
        {"12345678", x_c, formula_number_too_long, 0, 8},
        {"1e", x_c, formula_exponent_missing, 0, 2},
        {"1e123", x_c, formula_exponent_wrong, 0, 5},
        {"1e21", x_c, formula_exponent_out_of_range, 0, 4},
        {"2 * .", x_c, formula_wrong_number, 4, 1},
        // Types and units; the span is the node's characters in the text.
        {"A.s + 1", x_c, formula_numeric_expected, 0, 3},
        {"A.qm", relay, formula_logical_expected, 0, 4},
        {"1 + A.qm + A.T", x_c, formula_added_quantities_differ, 0, 14},
        {"sqrt(X.u)", x_c, formula_unknown_unit, 5, 3},
        // Result requirements.
        {"2*3", x_c, formula_unknown_quantity, 0, 3},
        {"A.qv", a_qm, formula_wrong_quantity, 0, 4},
    };
    const fixture_formulas formulas;
    for (const bad_formula& c : cases) {
        SCOPED_TRACE(c.text);
        const value_states states = formula_value_states(formula_data{}, c.owner, formulas);
        const compiled_formula result = compile_formula(c.text, c.owner, formula_pool_capacity, states, formulas);
        EXPECT_EQ(result.error.code, c.code);
        EXPECT_EQ(result.error.position, c.position);
        EXPECT_EQ(result.error.length, c.length);
    }
}

TEST(FormulaText, FormulaOneByteLongerThanTheCapacityIsTooLong)
{
    const fixture_formulas formulas;
    const value_states states = formula_value_states(formula_data{}, x_c, formulas);
    const char* text = "X.a + 1.5*X.b";   // 7 coded bytes
    const compiled_formula fits = compile_formula(text, x_c, 7, states, formulas);
    EXPECT_FALSE(fits.error);
    EXPECT_EQ(fits.coded.size(), 7u);
    const compiled_formula too_long = compile_formula(text, x_c, 6, states, formulas);
    EXPECT_EQ(too_long.error, (formula_error{formula_too_long, 10, 0}));   // at "X.b", which no longer fits
}

TEST(FormulaText, ErrorTableNamesDeviceTexts)
{
    EXPECT_STREQ(formula_error_title(formula_unexpected_character), "Unexpected character.");
    EXPECT_STREQ(formula_error_title(formula_value_not_in_use), "Unknown symbol of a process value.");
    EXPECT_STREQ(formula_error_explanation(formula_too_long), "");
    EXPECT_EQ(formula_error_row(formula_own_value).explanation, 210);
    EXPECT_EQ(formula_error_row(formula_dependent_value).explanation, 211);
    EXPECT_STREQ(formula_error_title(0), "");
    EXPECT_STREQ(formula_error_title(30), "");
}

}  // namespace
