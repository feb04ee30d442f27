// Screen group 4 (frame 41 with its rows, frame 42 with the three digital input sub-frames) in the
// document window, offscreen, with the designed fonts: building and refreshing it on the real model, whose
// applications measure values of every input category with nearly every one on an input, and on the
// recording document with every item shown and 23 assignment rows; and a mode change of an input through
// the document's interface. The screen is to build in at most 16 ms and refresh in 8 ms; the mode change
// (with the inputs' relays and the derived tables) is to take at most 30 microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/screens/measurement/shown_inputs.h"

namespace {

struct inputs_window {
    no_main_window host;
    recording_sett* recorded = nullptr;
    std::unique_ptr<TfrChild> child;
    inputs_document real;   // goes before the window's document

    // 0 the real model in the editor at group 4, 1 the recording document with every item shown.
    explicit inputs_window(int which)
    {
        offscreen_application();
        select_device_language(1);
        child = std::make_unique<TfrChild>(host, make(which), measurement_frames());
        settle();
    }
    ~inputs_window() { set_message_presenter({}); }

    std::unique_ptr<sett> make(int which)
    {
        if (which == 1) {
            auto document = std::make_unique<recording_sett>();
            shown_inputs::fill(*document);
            recorded = document.get();
            return document;
        }
        set_message_presenter([](const std::string&, int) { return true; });
        std::unique_ptr<sett> document = real.make();
        real.fill_every_input();
        return document;
    }
    // The recording document's log is emptied between rounds: it is the test's, not the screen's.
    void forget_calls()
    {
        if (recorded)
            recorded->log.clear();
    }
};

void BM_build_inputs_screen(benchmark::State& state)
{
    inputs_window window(int(state.range(0)));
    for (auto _ : state) {
        window.child->rebuild_screen();
        benchmark::DoNotOptimize(window.child->frames().data());
        state.PauseTiming();
        settle();
        window.forget_calls();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "every item shown" : "real model");
}
BENCHMARK(BM_build_inputs_screen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_refresh_inputs_screen(benchmark::State& state)
{
    inputs_window window(int(state.range(0)));
    for (auto _ : state) {
        for (section_frame* frame : window.child->frames())
            frame->refresh_frame();
        state.PauseTiming();
        settle();
        window.forget_calls();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "every item shown" : "real model");
}
BENCHMARK(BM_refresh_inputs_screen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Input 10, which reads an auxiliary flow, between frequency and pulses; its failure reaction's and two
// other inputs' relays are chosen, so that switching the reactions costs what it does in use.
void BM_input_mode_change(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> document;
    inputs_document d;   // goes before the document
    document = d.make();
    d.fill_every_input();
    for (int n : {1, 5, 7}) document->choose_option(item_id{42, 0, std::uint8_t(n), 0x20}, 2);
    const std::uint32_t mode = item_id{42, 0, inputs_document::auxiliary_input, 3};
    int option = 1;   // the input counts pulses
    for (auto _ : state) {
        if (document->choose_option(mode, std::uint8_t(option ^= 1)) != answer_items_changed)
            state.SkipWithError("the mode was not changed");
    }
    set_message_presenter({});
}
BENCHMARK(BM_input_mode_change)->Unit(benchmark::kMicrosecond);

}  // namespace
