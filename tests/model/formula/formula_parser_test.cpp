// The parser: precedence and grouping, the coded forms only built-in formulas use, refused bytes, and
// any bytes at all giving a tree or an error.
#include <gtest/gtest.h>

#include <string>

#include "model/formula/coded_form.h"
#include "model/formula/formula_compile.h"
#include "model/formula/formula_parser.h"
#include "model/formula/formula_text.h"
#include "tests/model/formula/formula_fixture.h"

namespace {

std::string coded_of(const fixture_formulas& formulas, const char* text)
{
    coded_formula coded;
    const value_states states = formula_value_states(formula_data{}, x_c, formulas);
    EXPECT_FALSE(text_to_coded(text, formula_pool_capacity, formulas.symbols(), states, coded)) << text;
    return coded.bytes;
}

TEST(FormulaParser, PrecedenceAndGrouping)
{
    struct grouping {
        const char* text;
        const char* tree;
    };
    const grouping cases[] = {
        {"2-3-4", "(- (- 2 3) 4)"},
        {"2/3/4", "(/ (/ 2 3) 4)"},
        {"-2*3", "(* (neg 2) 3)"},
        {"2*-3", "(* 2 (neg 3))"},
        {"--2", "(neg (neg 2))"},
        {"+A.qm", "(pos v2)"},
        {"2+3*4", "(+ 2 (* 3 4))"},
        {"2*3+4", "(+ (* 2 3) 4)"},
        {"(2+3)*4", "(* (+ 2 3) 4)"},
        {"((2))", "2"},
        {"sqrt(2+3)*4", "(* (sqrt (+ 2 3)) 4)"},
        {"1.5e-3 + 2e+2 + 3e1", "(+ (+ 0.0015 200) 30)"},
    };
    const fixture_formulas formulas;
    for (const grouping& c : cases) {
        SCOPED_TRACE(c.text);
        const parsed_formula parsed = parse_formula(coded_of(formulas, c.text), formulas);
        ASSERT_TRUE(parsed.tree);
        EXPECT_EQ(tree_text(*parsed.tree), c.tree);
    }
}

TEST(FormulaParser, CodedFormsOfBuiltInFormulas)
{
    struct built_in {
        std::string coded;
        const char* tree;
    };
    const built_in cases[] = {
        // Logical operators: comparisons bind tighter than "and", "and" tighter than the two "or"s.
        {"\x85\x05" "1\x08\x82\x06" "2", "(and (< v5 1) (> v2 2))"},
        {"\x07\x85\x05" "1\x09" "0", "(or (not (< v5 1)) 0)"},
        {"1\x0A" "0\x08" "1", "(or2 1 (and 0 1))"},
        // Functions take their arguments up to ")"; the opening parenthesis is implied.
        {"@1,2,3)", "(choose 1 2 3)"},
        {"\x53\x88,\x86,\x84,\x85)", "(f31 v8 v6 v4 v5)"},
        {"\x45(\x84),\x85)", "(f17 v4 v5)"},
        // Constants of application A: the nominal water pressure and the dryness fraction.
        {"\x59\x03\x71", "(* 101.33 0.9)"},
    };
    const fixture_formulas formulas;
    for (const built_in& c : cases) {
        SCOPED_TRACE(c.tree);
        const parsed_formula parsed = parse_formula(c.coded, formulas);
        ASSERT_TRUE(parsed.tree) << int(parsed.error.code);
        EXPECT_EQ(tree_text(*parsed.tree), c.tree);
    }
}

TEST(FormulaParser, RefusedBytesAndArgumentLists)
{
    struct refused {
        std::string coded;
        formula_error error;
    };
    const refused cases[] = {
        {"2\x07" "3", {formula_misused_operator, 1, 1}},
        {"2\x0B" "3", {formula_unexpected_character, 1, 1}},   // bytes 11 to 15 are no operators
        {"\x0F", {formula_unexpected_character, 0, 1}},
        {"\x10", {formula_unexpected_character, 0, 1}},        // variables of other device models
        {"\xBE", {formula_unexpected_character, 0, 1}},        // there is no value 62
        {"\x5C", {formula_unexpected_character, 0, 1}},        // there is no main application 3
        {"\x79", {formula_unexpected_character, 0, 1}},        // nor a constant 8
        {"B2,3)", {formula_closing_expected, 2, 1}},
        {"\x53" "1,2)", {formula_comma_expected, 4, 1}},
        {"B2", {formula_unexpected_end, 2, 1}},
        {"1.2.3", {formula_unexpected_character, 3, 1}},
        {"2*\x02", {formula_exponent_missing, 0, 3}},
        {std::string(formula_coded_limit + 1, '1'), {formula_too_long, 0, 0}},
    };
    const fixture_formulas formulas;
    for (const refused& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.coded));
        const parsed_formula parsed = parse_formula(c.coded, formulas);
        EXPECT_FALSE(parsed.tree);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(FormulaParser, DeepestNestingThatFitsTheLimit)
{
    const fixture_formulas formulas;
    const int depth = static_cast<int>(formula_coded_limit - 1) / 2;
    const std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
    const std::string chain = "1" + std::string(depth, '\x02');
    std::string sum = "1";
    for (int i = 0; i < depth; ++i) sum += "\x01" "1";
    for (const std::string& coded : {nested, sum}) {
        const compiled_formula result = compile_coded_as_entered(formulas, coded, x_c);
        ASSERT_TRUE(result.tree);
        EXPECT_EQ(result.error.code, formula_unknown_quantity);   // a plain number: checked, folded, refused
        EXPECT_TRUE(result.tree->is_constant());
    }
    EXPECT_EQ(parse_formula("(" + nested + ")", formulas).error.code, formula_too_long);
    EXPECT_EQ(parse_formula(chain, formulas).error.code, formula_expression_expected);
}

// Every coded form of one or two bytes, and of three bytes around a value and an operator, parses to a
// tree or an error; every tree survives the check, and every coded form its text form and back.
TEST(FormulaParser, AnyBytesGiveATreeOrAnError)
{
    fixture_formulas formulas;
    formulas.set_checks_units(x_c, true);
    const value_states states = formula_value_states(formula_data{}, x_c, formulas);
    auto exercise = [&](const std::string& coded) {
        for (const int owner : {int{x_c}, int{a_qm}, formula_relay_owner}) {
            const compiled_formula result = compile_coded_as_entered(formulas, coded, owner);
            ASSERT_TRUE(result.tree || result.error);
            EXPECT_LE(result.error.position + result.error.length, coded.size() + 1);
        }
        const std::string text = coded_to_text(coded, formulas.symbols());
        coded_formula again;
        text_to_coded(text, formula_pool_capacity, formulas.symbols(), states, again);
    };
    for (int a = 0; a < 256; ++a) {
        exercise(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b) {
            exercise({static_cast<char>(a), static_cast<char>(b)});
            exercise({'\x85', static_cast<char>(a), static_cast<char>(b)});
        }
    }
}

}  // namespace
