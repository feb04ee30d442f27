// The refresh that follows every accepted edit, and the text report, on new settings.
#include <benchmark/benchmark.h>

#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/sett.h"

namespace {

void BM_refresh_after_change(benchmark::State& state)
{
    auto doc = new_settings(settings_type_metric);
    auto& d = *static_cast<sett_qr7*>(doc.get());
    const serving_scope serving(d);
    auto& root = static_cast<Param&>(*d.settings_tree());
    for (auto _ : state) {
        root.refresh_after_change();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_refresh_after_change)->Unit(benchmark::kMicrosecond);

void BM_export_text(benchmark::State& state)
{
    auto doc = new_settings(settings_type_metric);
    for (auto _ : state) {
        std::string report = doc->export_text();
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_export_text)->Unit(benchmark::kMicrosecond);

}  // namespace
