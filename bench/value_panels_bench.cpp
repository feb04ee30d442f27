// The value detail panels (frames 34 to 38) in the document window, offscreen, with the designed fonts:
// building and refreshing each panel, 34 to 36 on the real model (the typical settings at their measured
// pressure, a computed volume flow and the distance to saturation), 37 and 38 on the recording document
// with every item shown (the model's auxiliary values are not built yet); and an accepted edit of a
// value through the document's interface: its tag, and its input. A panel is to build in at most 8 ms
// and refresh in 4 ms; an edit is to take at most 20 microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"
#include "app/typical_settings.h"
#include "tests/screens/measurement/shown_values.h"
#include "tests/screens/measurement/typical_values.h"

namespace {

std::unique_ptr<sett> typical_at(std::uint8_t value)
{
    std::span<const std::uint8_t> file = typical_settings_file(0);
    return typical_values::at_value(byte_list(file.begin(), file.end()), value);
}

// The document of a panel, in a document window that builds no frame itself.
struct panel_window {
    no_main_window host;
    frame_registry none;
    recording_sett* recorded = nullptr;
    std::unique_ptr<TfrChild> child;

    explicit panel_window(int section)
    {
        offscreen_application();
        select_device_language(1);
        child = std::make_unique<TfrChild>(host, make(section), none);
    }

    std::unique_ptr<sett> make(int section)
    {
        switch (section) {
        case 34: return typical_at(typical_values::pressure);
        case 35: return typical_at(typical_values::volume_flow);
        case 36: return typical_at(typical_values::saturation_distance);
        default: {
            auto document = std::make_unique<recording_sett>();
            shown_values::fill(*document, section);
            recorded = document.get();
            return document;
        }
        }
    }
    // The recording document's log is emptied between rounds: it is the test's, not the screen's.
    void forget_calls()
    {
        if (recorded)
            recorded->log.clear();
    }
};

void BM_build_value_panel(benchmark::State& state)
{
    const int section = int(state.range(0));
    panel_window window(section);
    for (auto _ : state) {
        std::unique_ptr<section_frame> frame(
            measurement_frames().make_frame(section, *window.child, window.child->document()));
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        frame.reset();
        settle();
        window.forget_calls();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_value_panel)->DenseRange(34, 38)->Unit(benchmark::kMillisecond);

void BM_refresh_value_panel(benchmark::State& state)
{
    const int section = int(state.range(0));
    panel_window window(section);
    std::unique_ptr<section_frame> frame(
        measurement_frames().make_frame(section, *window.child, window.child->document()));
    for (auto _ : state) {
        frame->refresh_frame();
        state.PauseTiming();
        settle();
        window.forget_calls();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_value_panel)->DenseRange(34, 38)->Unit(benchmark::kMillisecond);

// The measured pressure's tag, two texts in turn.
void BM_value_tag_edit(benchmark::State& state)
{
    std::unique_ptr<sett> document = typical_at(typical_values::pressure);
    const std::uint32_t tag = item_id{34, 0, 0, 3};
    const std::string texts[2] = {"Header A", "Header B"};
    int turn = 0;
    for (auto _ : state) {
        if (document->set_item_text(tag, texts[turn ^= 1], 0, 0) != answer_value_changed)
            state.SkipWithError("the tag was not taken");
    }
}
BENCHMARK(BM_value_tag_edit)->Unit(benchmark::kMicrosecond);

// The measured pressure onto IN3 and off it again (choosing the input it has takes it off).
void BM_value_input_choice(benchmark::State& state)
{
    std::unique_ptr<sett> document = typical_at(typical_values::pressure);
    const std::uint32_t input = item_id{34, 0, 0, 7};
    for (auto _ : state) {
        if (document->choose_option(input, 2) != answer_value_changed)
            state.SkipWithError("the input was not changed");
    }
}
BENCHMARK(BM_value_input_choice)->Unit(benchmark::kMicrosecond);

}  // namespace
