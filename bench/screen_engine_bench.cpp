// The screen engine answering a whole screen: query_item over every item a screen's frame refreshes.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "tests/model/document/fake_values.h"

namespace {

std::uint32_t item(int section, int instance, int field, int cell = 0)
{
    return item_id{static_cast<std::uint8_t>(section), static_cast<std::uint8_t>(cell),
                   static_cast<std::uint8_t>(instance), static_cast<std::uint8_t>(field)};
}

// The items of the current outputs, communication and other settings screen (section 54): every
// field of the frame, the current outputs' grid cells included.
std::vector<std::uint32_t> other_settings_items()
{
    std::vector<std::uint32_t> items;
    for (int field = 0; field <= 95; ++field) items.push_back(item(54, 0, field));
    for (int field : {67, 83})
        for (int row = 1; row <= 2; ++row)
            for (int cell = 1; cell <= 4; ++cell) items.push_back(item(54, row, field, cell));
    return items;
}

void BM_query_screen_items(benchmark::State& state)
{
    auto doc = new_settings(settings_type_metric);
    auto& d = *static_cast<sett_qr7*>(doc.get());
    d.start_editor();
    d.place_at({group_other_settings, d.where().system, d.where().value});
    d.run_derived_tables();
    const std::vector<std::uint32_t> items = other_settings_items();
    std::uint8_t flags = 0;
    for (auto _ : state) {
        for (std::uint32_t id : items) {
            doc->get_item_hint(id);
            std::string caption = doc->query_item(id, flags);
            benchmark::DoNotOptimize(caption.data());
        }
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_query_screen_items)->Unit(benchmark::kMicrosecond);

// The systems and results screen (section 22) with every value in use: three systems of own values,
// added values and the auxiliary systems' lists, each cell captioned.
void BM_query_value_lists(benchmark::State& state)
{
    auto doc = new_settings(settings_type_metric);
    auto& d = *static_cast<sett_qr7*>(doc.get());
    fake_values values;
    for (int v = 0; v < process_value_count; ++v) {
        values.give(v, v < first_auxiliary_value ? v / values_per_main_application : v % application_count);
        d.values[v].value = values.table[v].value;
    }
    d.start_editor();
    std::vector<std::uint32_t> items;
    for (int field = 1; field <= 10; ++field)
        for (int system = 1; system <= 3; ++system)
            for (int cell = 0; cell <= 20; ++cell) items.push_back(item(22, system, field, cell));
    std::uint8_t flags = 0;
    for (auto _ : state) {
        for (std::uint32_t id : items) {
            std::string caption = doc->query_item(id, flags);
            benchmark::DoNotOptimize(caption.data());
        }
    }
    state.counters["items"] = static_cast<double>(items.size());
    for (auto& entry : d.values) entry.value = nullptr;
}
BENCHMARK(BM_query_value_lists)->Unit(benchmark::kMicrosecond);

// Every field 0 to 255 of one section, as an upper bound of what one screen can ask.
void BM_query_every_field(benchmark::State& state)
{
    auto doc = new_settings(settings_type_metric);
    static_cast<sett_qr7*>(doc.get())->start_editor();
    std::uint8_t flags = 0;
    for (auto _ : state) {
        for (int field = 0; field <= 255; ++field) {
            std::string caption = doc->query_item(item(static_cast<int>(state.range(0)), 1, field), flags);
            benchmark::DoNotOptimize(caption.data());
        }
    }
}
BENCHMARK(BM_query_every_field)->Arg(22)->Arg(42)->Arg(53)->Arg(54)->Unit(benchmark::kMicrosecond);

}  // namespace
