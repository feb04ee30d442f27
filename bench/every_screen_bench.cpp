// Building and refreshing every screen group and every dialog of the program, offscreen with the designed
// fonts, in English, on new metric and imperial settings (in the set-up wizard and, after finishing it,
// in the editor) and on each typical settings file (in the editor). One entry per case:
//
//   BM_screen/<settings>/<wizard|editor>/<group:N|dialog:N>/<build|refresh>
//
// A screen group is reached as the review tool reaches it: in the editor with its "Go to" command, in the
// wizard with N steps forward (the label names the step reached and the sections shown). A dialog is
// built with its pop-up open, opened by the item that opens it on its screen. Building a group is
// rebuilding the document window's screen; refreshing it refreshes each of its frames. Building a dialog
// is constructing it with its first refresh where it refreshes before it is shown. A screen is to build in
// one frame of the display, 16 ms, also the first time in a process, and refresh in 2 ms. The counter
// first_ms of a build is its first build: a group's as the document window opens on it, a dialog's first
// construction; run one case alone (--benchmark_filter) to see it in a process of its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"
#include "shell/texts/ui_texts.h"
#include "tests/screens/every_screen.h"

namespace {

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string sections_label(sett& document)
{
    std::string label;
    for (std::uint8_t section : document.get_screen_sections()) {
        if (!label.empty()) label += ' ';
        label += std::to_string(section);
    }
    return label;
}

// A document window on the source's settings at the screen of the case.
struct screen_window {
    no_main_window host;
    std::unique_ptr<TfrChild> child;
    std::string label;
    bool ready = true;
    double first_ms = 0;   // the document window's first build of the screen

    screen_window(const settings_place& place, screen_ref screen)
    {
        offscreen_application();
        set_current_language(1);
        select_device_language(1);
        std::unique_ptr<sett> document = open_settings(place);
        ready = reach_screen(*document, place.editor, screen);
        if (!place.editor && !screen.dialog)
            label = "step " + std::to_string(static_cast<sett_qr7&>(*document).where().group) + ": ";
        if (!screen.dialog) label += "sections " + sections_label(*document);
        const auto start = std::chrono::steady_clock::now();
        child = std::make_unique<TfrChild>(host, std::move(document), every_frame());
        first_ms = milliseconds_since(start);
        settle();
    }
};

void build_screen(benchmark::State& state, screen_window& window)
{
    state.counters["first_ms"] = window.first_ms;
    for (auto _ : state) {
        window.child->rebuild_screen();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

void refresh_screen(benchmark::State& state, screen_window& window)
{
    for (auto _ : state) {
        for (section_frame* frame : window.child->frames()) frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

void build_dialog(benchmark::State& state, screen_window& window, int popup_id)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<dialog_frame> first(every_frame().make_dialog(popup_id, *window.child, window.child->document()));
    state.counters["first_ms"] = milliseconds_since(start);
    first.reset();
    settle();
    for (auto _ : state) {
        std::unique_ptr<dialog_frame> dialog(every_frame().make_dialog(popup_id, *window.child, window.child->document()));
        benchmark::DoNotOptimize(dialog.get());
        state.PauseTiming();
        dialog.reset();
        settle();
        state.ResumeTiming();
    }
}

void refresh_dialog(benchmark::State& state, screen_window& window, int popup_id)
{
    std::unique_ptr<dialog_frame> dialog(every_frame().make_dialog(popup_id, *window.child, window.child->document()));
    for (auto _ : state) {
        dialog->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

void run_case(benchmark::State& state, const settings_place& place, screen_ref screen, bool build)
{
    set_message_presenter([](const std::string&, int) { return true; });
    {
        screen_window window(place, screen);
        if (!window.ready) {
            state.SkipWithError("the pop-up did not open");
        } else if (screen.dialog) {
            build ? build_dialog(state, window, screen.number) : refresh_dialog(state, window, screen.number);
        } else {
            build ? build_screen(state, window) : refresh_screen(state, window);
        }
        state.SetLabel(window.label);
    }
    settle();
    set_message_presenter({});
}

// Every case, registered before the benchmarks run.
[[maybe_unused]] const bool registered = [] {
    for (const settings_place& place : every_settings_place()) {
        const std::string at = std::string("BM_screen/") + place.source->name + (place.editor ? "/editor/" : "/wizard/");
        for (const screen_ref& screen : every_screen(place.editor))
            for (bool build : {true, false}) {
                const std::string name = at + screen.name() + (build ? "/build" : "/refresh");
                benchmark::RegisterBenchmark(name.c_str(), [place, screen, build](benchmark::State& state) {
                    run_case(state, place, screen, build);
                })->Unit(benchmark::kMillisecond)->MinTime(0.05);
            }
    }
    return true;
}();

}  // namespace
