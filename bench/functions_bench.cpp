// The thresholds of a value on the real settings tree: an accepted edit of a level through the document's
// interface, switching the value the thresholds and totalisers screens show, and building the thresholds
// frame.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "screens/measurement/tfr_sekcja_39.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "tests/model/steam_application.h"

namespace {

constexpr std::uint32_t threshold_mode = item_id{39, 0, 1, 3};
constexpr std::uint32_t threshold_level = item_id{39, 0, 1, 4};
constexpr std::uint32_t totaliser_mode = item_id{40, 0, 1, 3};

// Settings in the editor whose application A measures steam, on the screen of its heat power, whose
// first threshold is on.
struct steam_document {
    steam_application steam;
    std::unique_ptr<sett> owner = steam.settings_in_editor(heat_power);
    sett_qr7& doc = static_cast<sett_qr7&>(*owner);

    steam_document()
    {
        set_message_presenter([](const std::string&, int) { return true; });
        owner->choose_option(threshold_mode, 0);
    }
};

void BM_accepted_threshold_level_edit(benchmark::State& state)
{
    steam_document d;
    const char* texts[2] = {"85.5", "86.5"};
    int i = 0;
    for (auto _ : state) {
        if (d.owner->set_item_text(threshold_level, texts[i ^= 1], 0, 0) == answer_nothing)
            state.SkipWithError("the edit was not accepted");
    }
}
BENCHMARK(BM_accepted_threshold_level_edit)->Unit(benchmark::kMicrosecond);

// Another value on the screen: its thresholds and totalisers become the current copies.
void BM_switch_value_of_thresholds_screen(benchmark::State& state)
{
    steam_document d;
    const std::uint8_t values[2] = {heat_power, volume_flow};
    int i = 0;
    std::uint8_t flags = 0;
    for (auto _ : state) {
        d.doc.go_to_position(group_value, 0, values[i ^= 1]);
        d.owner->query_item(threshold_level, flags);
        d.owner->query_item(totaliser_mode, flags);
    }
}
BENCHMARK(BM_switch_value_of_thresholds_screen)->Unit(benchmark::kMicrosecond);

void BM_build_frame_39(benchmark::State& state)
{
    offscreen_application();
    frame_registry frames;
    frames.add<Tfr_sekcja_39>();
    no_main_window host;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<steam_document>();
        std::unique_ptr<sett> document = std::move(d->owner);
        state.ResumeTiming();
        TfrChild child(host, std::move(document), frames);
        benchmark::DoNotOptimize(child.frames().data());
        state.PauseTiming();
        if (child.frames().size() != 1) state.SkipWithError("frame 39 was not built");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_frame_39)->Unit(benchmark::kMillisecond);

}  // namespace
