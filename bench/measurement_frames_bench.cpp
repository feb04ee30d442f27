// Building and refreshing frame 22 (the measurement systems with their nine value grids) and frame 24
// (one system with steam saturation and reference conditions) on new settings of the real model in the
// editor, offscreen, with the designed fonts. A screen is to build in at most 8 ms and refresh in 4 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"

namespace {

// New metric settings in the editor at screen group 2, in a document window that builds no frame itself.
struct editor_window {
    no_main_window host;
    frame_registry none;
    std::unique_ptr<TfrChild> child;

    editor_window()
    {
        set_message_presenter([](const std::string&, int) { return true; });
        std::unique_ptr<sett> document = new_settings(settings_type_metric);
        document->run_command(command_wizard_finish);
        document->run_command(go_to_group_command(2));
        set_message_presenter({});
        child = std::make_unique<TfrChild>(host, std::move(document), none);
    }
};

void BM_build_frame(benchmark::State& state)
{
    offscreen_application();
    editor_window window;
    const int section = int(state.range(0));
    for (auto _ : state) {
        std::unique_ptr<section_frame> frame(measurement_frames().make_frame(section, *window.child, window.child->document()));
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        frame.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_frame)->Arg(22)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_refresh_frame(benchmark::State& state)
{
    offscreen_application();
    editor_window window;
    std::unique_ptr<section_frame> frame(
        measurement_frames().make_frame(int(state.range(0)), *window.child, window.child->document()));
    for (auto _ : state) {
        frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_frame)->Arg(22)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
