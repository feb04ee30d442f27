// Cost of compiling a formula as the formula editor does on every OK: text form to coded form, parse,
// check with units and fold, for a formula of 200 characters.
#include <benchmark/benchmark.h>

#include <string_view>

#include "model/formula/formula_compile.h"
#include "tests/model/formula/formula_fixture.h"

namespace {

// The flow formula of a main-application value: every term a mass flow, in kg/h and t/h.
constexpr std::string_view flow_formula =
    "(A.qm + A.qmR) * 0.5 + A.qv * A.ro * (1 - 0.025) - (A.qm - A.qmR * 2.5e-1) / (3 + 4.5) + "
    "A.qv * (A.ro - 12.75) * 1.5e-2 + sqrt(16) * A.qm - (A.qm + A.qmR + A.qv * A.ro) * 0.001 + "
    "A.qv * A.ro / 400 + 7";
static_assert(flow_formula.size() == 200);

constexpr int flow_owner = 0;   // value 0 of application A: its formula must give a mass flow

void compile_formula_bench(benchmark::State& state)
{
    const fixture_formulas formulas;
    const value_states states = formula_value_states(formula_data{}, flow_owner, formulas);
    if (compile_formula(flow_formula, flow_owner, formula_pool_capacity, states, formulas).error) {
        state.SkipWithError("the formula does not compile");
        return;
    }
    for (auto _ : state) {
        compiled_formula result =
            compile_formula(flow_formula, flow_owner, formula_pool_capacity, states, formulas);
        benchmark::DoNotOptimize(result.tree.get());
    }
}

}  // namespace

BENCHMARK(compile_formula_bench)->Unit(benchmark::kMicrosecond);
