// Building and refreshing screen group 4 (frame 41 with its rows, frame 42 with the three digital input
// sub-frames) in the document window, offscreen, with the designed fonts: on the real model as it stands
// (most items hidden while its inputs are stand-ins) and on the recording document with every item shown
// and 23 assignment rows. The screen is to build in at most 16 ms and refresh in 8 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"
#include "tests/screens/measurement/shown_inputs.h"

namespace {

// The inputs screen's document: 0 the real model's new metric settings in the editor at group 4, 1 the
// recording document with every item shown.
std::unique_ptr<sett> inputs_document(int which, recording_sett*& recorded)
{
    recorded = nullptr;
    if (which == 1) {
        auto document = std::make_unique<recording_sett>();
        shown_inputs::fill(*document);
        recorded = document.get();
        return document;
    }
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(4));
    set_message_presenter({});
    return document;
}

struct inputs_window {
    no_main_window host;
    recording_sett* recorded = nullptr;
    std::unique_ptr<TfrChild> child;

    explicit inputs_window(int which)
    {
        offscreen_application();
        select_device_language(1);
        child = std::make_unique<TfrChild>(host, inputs_document(which, recorded), measurement_frames());
        settle();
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
        benchmark::DoNotOptimize(window.child->frames.data());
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
        for (section_frame* frame : window.child->frames)
            frame->refresh_frame();
        state.PauseTiming();
        settle();
        window.forget_calls();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "every item shown" : "real model");
}
BENCHMARK(BM_refresh_inputs_screen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
