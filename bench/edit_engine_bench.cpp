// One accepted number edit through the document's interface (walk, apply, refresh of the tree, undo
// snapshot, derived tables) and one undo, on settings read from a file (the editor).
#include <benchmark/benchmark.h>

#include "model/sett.h"

namespace {

constexpr std::uint32_t barometric_pressure_item = item_id{54, 0, 0, 48};

std::unique_ptr<sett> editor_document()
{
    set_message_presenter([](const std::string&, int) { return true; });
    return read_settings_file(new_settings(settings_type_metric)->save_file());
}

void BM_accepted_number_edit(benchmark::State& state)
{
    auto doc = editor_document();
    const char* texts[2] = {"101.5", "102.5"};
    int i = 0;
    for (auto _ : state) {
        const int answer = doc->set_item_text(barometric_pressure_item, texts[i ^= 1], 0, 0);
        if (answer == answer_nothing) state.SkipWithError("the edit was not accepted");
    }
}
BENCHMARK(BM_accepted_number_edit)->Unit(benchmark::kMicrosecond);

void BM_undo(benchmark::State& state)
{
    auto doc = editor_document();
    const char* texts[2] = {"101.5", "102.5"};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc->set_item_text(barometric_pressure_item, texts[i ^= 1], 0, 0);
        state.ResumeTiming();
        if (doc->run_command(command_undo) == answer_nothing) state.SkipWithError("nothing to undo");
    }
}
BENCHMARK(BM_undo)->Unit(benchmark::kMicrosecond);

}  // namespace
