// Cost of compiling a formula as the formula editor does on every OK (text form to coded form, parse,
// check with units and fold, for a formula of 200 characters), and of rebuilding a document's formula
// data after a read.
#include <benchmark/benchmark.h>

#include <string_view>

#include "model/formula/formula_compile.h"
#include "tests/model/formula/formula_fixture.h"
#include "tests/model/values/flow_formula_fixture.h"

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

namespace {

// The rebuild of the formula data after a read: the pool taken from the image, then every formula in
// force parsed, checked and counted. The formula leaves that exist are the six flow formulas of the
// main applications; all three applications compute both flows by formulas here.
void rebuild_formula_data_bench(benchmark::State& state)
{
    flow_formula_document document;
    document.configure({1, 2});
    sett_qr7& d = document.doc;
    for (const char* letter : {"A", "B", "C"}) {
        const std::string a = letter;
        const std::string flow1 = a + ".qvW * " + a + ".roW * 0.985 + 1.5";
        const std::string flow2 = a + ".qvR * " + a + ".roW - " + a + ".qmW * 0.01";
        const int application = letter[0] - 'A';
        const std::uint8_t section_instance = 0;
        d.place_at({d.where().group, static_cast<std::uint8_t>(application), d.where().value});
        if (d.set_item_text(item_id{29, 0, section_instance, 4}, flow1, 0, 0) != answer_structure ||
            d.set_item_text(item_id{31, 0, section_instance, 4}, flow2, 0, 0) != answer_structure) {
            state.SkipWithError("a flow formula does not compile");
            return;
        }
    }
    const serving_scope serving(d);
    for (auto _ : state) {
        d.formulas.read_pool(d.tree_end());
        d.formulas.rebuild_data();
        benchmark::DoNotOptimize(d.formulas.data());
    }
    state.counters["formulas"] = d.formulas.leaf_count();
}

}  // namespace

BENCHMARK(rebuild_formula_data_bench)->Unit(benchmark::kMicrosecond);
