// The document's formula data: dependency closure and value states, refusal of cycles, use counters.
#include <gtest/gtest.h>

#include "model/formula/formula_compile.h"
#include "model/formula/formula_data.h"
#include "tests/model/formula/formula_fixture.h"

namespace {

// X.a reads X.b, and X.c reads X.a: X.a and X.c depend on X.b.
formula_data chain_of_three()
{
    formula_data data;
    data.dependencies[x_a] = value_bit(x_b) | value_bit(a_qm);
    data.dependencies[x_c] = value_bit(x_a);
    return data;
}

TEST(FormulaData, ClosureGivesTheValueStatesOfAnOwner)
{
    const fixture_formulas formulas;
    const formula_data data = chain_of_three();
    // The closure holds the value itself and all that read it, directly or through others: X.a
    // reads X.b, and X.c reads X.a.
    EXPECT_EQ(dependency_closure(data, x_b), value_bit(x_b) | value_bit(x_a) | value_bit(x_c));
    // Nothing reads X.c, so it stands alone; the values X.c itself reads are not part of its
    // closure.
    EXPECT_EQ(dependency_closure(data, x_c), value_bit(x_c));

    const value_states states = formula_value_states(data, x_b, formulas);
    EXPECT_EQ(states[x_b], value_own);
    EXPECT_EQ(states[x_a], value_dependent);
    EXPECT_EQ(states[x_c], value_dependent);
    EXPECT_EQ(states[b_qm], value_not_in_use);
    // X.a reads A.qm, but A.qm does not depend on X.b, so a formula of X.b may use it.
    EXPECT_EQ(states[a_qm], value_usable);

    // A relay output's formula defines no value: nothing depends on it.
    const value_states relay = formula_value_states(data, formula_relay_owner, formulas);
    EXPECT_EQ(relay[x_b], value_usable);
    EXPECT_EQ(relay[x_a], value_usable);
    EXPECT_EQ(relay[b_qm], value_not_in_use);
}

TEST(FormulaData, FormulaThatWouldCloseACycleIsRefused)
{
    const fixture_formulas formulas;
    formula_data data;
    const compiled_formula first = compile_formula("X.b * 2", x_a, formula_pool_capacity,
                                                   formula_value_states(data, x_a, formulas), formulas);
    ASSERT_FALSE(first.error);
    EXPECT_EQ(first.dependencies, value_bit(x_b));
    // Compiling only reports the dependencies. They have to be stored before the states of X.b are
    // worked out, or X.a would still count as usable there.
    data.dependencies[x_a] = first.dependencies;

    const value_states states = formula_value_states(data, x_b, formulas);
    const compiled_formula cycle = compile_formula("1 + X.a", x_b, formula_pool_capacity, states, formulas);
    // The error marks the offending symbol by position and length: "X.a" starts at 4 in "1 + X.a"
    // and has 3 characters.
    EXPECT_EQ(cycle.error, (formula_error{formula_dependent_value, 4, 3}));
    const compiled_formula own = compile_formula("X.b", x_b, formula_pool_capacity, states, formulas);
    EXPECT_EQ(own.error, (formula_error{formula_own_value, 0, 3}));
}

TEST(FormulaData, ClosureEndsOnStoredCycles)
{
    formula_data data;   // as a damaged file could leave it
    data.dependencies[x_a] = value_bit(x_b);
    data.dependencies[x_b] = value_bit(x_a) | value_bit(x_b);
    // X.b reads X.a, and X.a reads X.b, which leads back to the start; the search has to stop at
    // values it already holds.
    EXPECT_EQ(dependency_closure(data, x_a), value_bit(x_a) | value_bit(x_b));
    // A number just past the last value has no closure, not even itself.
    EXPECT_EQ(dependency_closure(data, formula_value_count), 0u);
}

TEST(FormulaData, UsesAreCountedAndRemoved)
{
    const fixture_formulas formulas;
    const compiled_formula result = compile_formula("A.qm + A.qm*2 + X.a - X.a", x_c, formula_pool_capacity,
                                                    formula_value_states(formula_data{}, x_c, formulas), formulas);
    // Adding kW to kg/h is an error, but the tree and the dependencies are still filled in, and
    // the counting below relies on that.
    ASSERT_EQ(result.error.code, formula_added_quantities_differ);   // the tree is whole all the same
    EXPECT_EQ(result.dependencies, value_bit(a_qm) | value_bit(x_a));

    formula_use_counts counts;
    // The first number is added to `uses` for each occurrence, the second to `plain_uses`; A.qm
    // occurs twice, so both reach 2.
    result.tree->count_uses(counts, 1, 1);
    EXPECT_EQ(counts.uses[a_qm][0], 2);
    EXPECT_EQ(counts.uses[x_a][0], 2);
    EXPECT_EQ(counts.plain_uses[a_qm], 2);
    EXPECT_TRUE(counts.used(x_a));
    // Taking the tree away with -1 brings the uses back to 0. The second number is 0, so
    // plain_uses stays at 2, and used() is false all the same.
    result.tree->count_uses(counts, -1, 0);
    EXPECT_FALSE(counts.used(a_qm));
    EXPECT_EQ(counts.plain_uses[a_qm], 2);
    for (int threshold = 1; threshold <= formula_threshold_count; ++threshold) {
        EXPECT_EQ(counts.uses[a_qm][threshold], 0);
    }
}

}  // namespace
