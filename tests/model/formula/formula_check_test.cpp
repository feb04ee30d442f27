// The check: physical units with offsets and conversions, the physical functions, folding of constant
// parts, and checking without units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/formula/formula_compile.h"
#include "tests/model/formula/formula_fixture.h"

namespace {

compiled_formula compile_text(const fixture_formulas& formulas, const char* text, int owner)
{
    const value_states states = formula_value_states(formula_data{}, owner, formulas);
    return compile_formula(text, owner, formula_pool_capacity, states, formulas);
}

constexpr int relay = formula_relay_owner;

TEST(FormulaCheck, UnitsWithOffsetsAndConversions)
{
    struct unit_case {
        const char* text;
        int owner;
        const char* tree;   // checked and folded
        int unit;           // the table entry of the result unit; -1 for a logical result
    };
    const unit_case cases[] = {
        // Degrees C and K: a difference of two temperatures is a temperature difference; compared, the
        // second is brought to the first one's unit; multiplied, a temperature counts from absolute zero.
        {"A.T - A.TK", x_c, "(- v5 v12)", 54},
        {"A.T + 5", x_c, "(+ v5 5)", 56},
        {"(A.T - 5)", x_c, "(- v5 5)", 56},
        {"A.T * 2", x_c, "(* (+ v5 273.15) 2)", 58},
        {"A.dT * 2", x_c, "(* v16 2)", 58},
        // Mass flows of other scales are brought to the larger one; a constant takes the flow's unit.
        {"A.qm + A.qmR", 0, "(+ (* v2 0.001) v10)", 13},
        {"A.qm + 2", 0, "(+ v2 2)", 13},
        {"A.qv * A.ro", 0, "(* v3 v6)", 13},
        {"X.a - X.b", x_c, "(- v54 v55)", 1},
    };
    const fixture_formulas formulas;
    for (const unit_case& c : cases) {
        SCOPED_TRACE(c.text);
        const compiled_formula result = compile_text(formulas, c.text, c.owner);
        ASSERT_FALSE(result.error) << int(result.error.code);
        EXPECT_EQ(tree_text(*result.tree), c.tree);
        EXPECT_EQ(formulas.units().find_record(result.unit), c.unit);
    }
    const compiled_formula difference = compile_text(formulas, "A.T - A.TK", x_c);
    EXPECT_FLOAT_EQ(difference.unit.offset, metric_temperature_offset);
    EXPECT_EQ(difference.unit.reference_kind, unit_kind_difference);
}

// Comparisons, choices and the physical functions have no text form: they come from built-in formulas.
TEST(FormulaCheck, CodedOperandsAreBroughtToTheUnitsTheyMeet)
{
    struct coded_case {
        std::string coded;
        int owner;
        const char* tree;
        formula_error error;
        int unit;   // the table entry of the result unit; -1 for a logical result or an error
    };
    const coded_case cases[] = {
        // Compared: the second operand is brought to the unit of the larger scale (the first on a tie).
        {"\x85\x06\x8C", relay, "(> v5 (+ v12 -273.15))", {}, -1},
        {"\x8C\x05\x85", relay, "(< v12 (+ v5 273.15))", {}, -1},
        {"\x8A\x06\x82", relay, "(> v10 (* v2 0.001))", {}, -1},
        {"\x85\x06" "100", relay, "(> v5 100)", {}, -1},   // a constant is a reading in the value's unit
        {"\x85\x06\x82", relay, "", {formula_compared_quantities_differ, 0, 3}, -1},
        {"@1,\x85,\x8C)", x_c, "(choose 1 v5 (+ v12 -273.15))", {}, 56},
        {"@1,\x85,\x82)", x_c, "", {formula_alternatives_differ, 0, 7}, -1},
        // Physical functions take pressures in Pa and temperatures in K, and give their own units.
        {"\x43\x84)", x_c, "(f15 (* v4 1e+06))", {}, 56},
        {"\x44\x85)", x_c, "(f16 (+ v5 273.15))", {}, 32},
        {"\x45\x84,\x85)", x_c, "(f17 (* v4 1e+06) (+ v5 273.15))", {}, 60},
        {"\x53\x88,\x86,\x84,\x85)", a_qm2, "(f31 (* v8 1000) v6 (* v4 1e+06) (+ v5 273.15))", {}, 13},
        {"\x44\x82)", x_c, "", {formula_added_quantities_differ, 1, 1}, -1},
        {"\x44" "5)", x_c, "", {formula_added_quantities_differ, 1, 1}, -1},
    };
    const fixture_formulas formulas;
    for (const coded_case& c : cases) {
        SCOPED_TRACE(c.tree);
        const compiled_formula result = compile_coded_as_entered(formulas, c.coded, c.owner);
        EXPECT_EQ(result.error, c.error);
        if (!c.error) {
            EXPECT_EQ(tree_text(*result.tree), c.tree);
        }
        if (c.unit >= 0) {
            EXPECT_EQ(formulas.units().find_record(result.unit), c.unit);
        }
    }
}

TEST(FormulaCheck, PhysicalFunctionsUseTheBaseUnitsOfTheImperialTable)
{
    fixture_formulas formulas(true);
    formulas.add(a_T, 0, "T", 49);   // degrees F
    const compiled_formula result = compile_coded_as_entered(formulas, "\x44\x85)", x_c);
    ASSERT_FALSE(result.error);
    EXPECT_EQ(tree_text(*result.tree), "(f16 (+ (* v5 0.555556) 255.372))");
    EXPECT_EQ(formulas.units().find_record(result.unit), 33);   // psi|a: kPa absolute has no user entry
}

TEST(FormulaCheck, BuiltInFormulaOfAnotherQuantityHasNoRequirement)
{
    const fixture_formulas formulas;
    // The saturation temperature of the pressure: the built-in formula of the temperature value.
    const std::string coded = "\x43\x84)";
    const check_mode built_in{true, require_nothing};
    const compiled_formula result = compile_coded_formula(coded, a_T, built_in, formulas);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(formulas.units().find_record(result.unit), 56);
    EXPECT_EQ(compile_coded_as_entered(formulas, coded, a_T).error.code, formula_wrong_quantity);
}

TEST(FormulaCheck, ConstantPartsAreFolded)
{
    struct folding {
        const char* text;
        bool units;
        const char* tree;
    };
    const folding cases[] = {
        {"2*3", false, "6"},
        {"(2+3)*(4-1)", false, "15"},
        {"1e-3*2", false, "0.002"},
        {"+(-3)", false, "-3"},
        {"A.T + A.qm", false, "(+ v5 v2)"},   // without units anything numeric may be added
        {"-(2+3)*A.qm", true, "(* -5 v2)"},
        {"sqrt(16) + A.qm", true, "(+ 4 v2)"},
        {"A.qm * (2 - 1/4)", true, "(* v2 1.75)"},
        {"-A.qm", true, "(neg v2)"},
    };
    for (const folding& c : cases) {
        SCOPED_TRACE(c.text);
        fixture_formulas formulas;
        formulas.set_checks_units(x_c, c.units);
        const compiled_formula result = compile_text(formulas, c.text, x_c);
        ASSERT_FALSE(result.error) << int(result.error.code);
        EXPECT_EQ(tree_text(*result.tree), c.tree);
    }
}

TEST(FormulaCheck, ConstantsWithUnitsFoldInTheirUnits)
{
    const fixture_formulas formulas;
    // The nominal water pressure (kPa|a) plus 1: one kPa more, still an absolute pressure.
    const compiled_formula result = compile_coded_as_entered(formulas, "\x59\x01" "1", x_c);
    ASSERT_FALSE(result.error);
    EXPECT_EQ(tree_text(*result.tree), "102.33");
    EXPECT_EQ(formulas.units().find_record(result.unit), 32);
}

TEST(FormulaCheck, SquareRootHalvesTheDimensions)
{
    const fixture_formulas formulas;
    const compiled_formula result = compile_text(formulas, "sqrt(A.dp) * 2", x_c);
    EXPECT_EQ(result.error.code, formula_unknown_quantity);   // the table has no such unit
    const std::array<float, unit_dimension_count> half_pressure = {-1, 0.5f, -0.5f, 0, 0};
    EXPECT_EQ(result.unit.exponents, half_pressure);
    EXPECT_FLOAT_EQ(result.unit.scale, std::sqrt(1000.0f));
}

}  // namespace
