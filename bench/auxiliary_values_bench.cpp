// The new auxiliary value pop-up through the document's interface: opening it with ADD A VALUE of
// frame 22 (the snapshot, the walk to the first free value, the pop-up's answer), and confirming a value
// with its symbol. What each round needs around the measured call (entering the symbol, giving the value
// back) is left out of the time.
#include <benchmark/benchmark.h>

#include "model/sett.h"
#include "model/sett_fields_dialogs.h"

namespace {

constexpr std::uint32_t add_to_a = item_id{22, 0, 1, 7};
constexpr std::uint32_t symbol_field = item_id{popup_new_value, 0, 0, new_value_field::symbol};
constexpr std::uint32_t confirm_field = item_id{popup_new_value, 0, 0, new_value_field::confirm};

std::unique_ptr<sett> editor_document()
{
    set_message_presenter([](const std::string&, int) { return true; });
    auto doc = read_settings_file(new_settings(settings_type_metric)->save_file());
    doc->run_command(go_to_group_command(1));
    return doc;
}

void BM_new_value_open(benchmark::State& state)
{
    auto doc = editor_document();
    for (auto _ : state) {
        if (doc->press_item(add_to_a) != popup_new_value) state.SkipWithError("the pop-up did not open");
        state.PauseTiming();
        doc->run_command(command_close_popup);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_new_value_open)->Unit(benchmark::kMicrosecond);

void BM_new_value_confirm(benchmark::State& state)
{
    auto doc = editor_document();
    for (auto _ : state) {
        state.PauseTiming();
        doc->press_item(add_to_a);
        doc->set_item_text(symbol_field, "T9", 0, 0);
        state.ResumeTiming();
        if (doc->press_item(confirm_field) != answer_popup_rebuild) state.SkipWithError("the value was not confirmed");
        state.PauseTiming();
        doc->run_command(command_undo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_new_value_confirm)->Unit(benchmark::kMicrosecond);

}  // namespace
