// The archives on the real settings tree: an accepted edit of each archive through the document's
// interface, and building and refreshing the archives screen (frame 52) offscreen. The document is the
// typical orifice plate settings with the totalisers of A's rates on, in the editor at the archives.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <fstream>
#include <iterator>
#include <memory>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "shell/child/tfr_child.h"

namespace {

constexpr std::uint32_t interval_1 = item_id{52, 0, 0, 3};
constexpr std::uint32_t first_main_value = item_id{52, 1, 1, 5};
constexpr std::uint32_t first_hourly_totaliser = item_id{52, 1, 1, 9};

// The presenter answers true to every message while the settings are prepared, so a choice that
// asks for confirmation goes through. It is removed before the document is returned, so the timed
// edits run without it.
std::unique_ptr<sett> archives_document()
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::ifstream in(K316_SOURCE_DIR "/resources/typical/typical_4_orifice_metric.set", std::ios::binary);
    std::unique_ptr<sett> s =
        read_settings_file(byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // The cast is unchecked. It is needed because start_editor and go_to_position are called on
    // the concrete document type.
    auto& d = static_cast<sett_qr7&>(*s);
    d.start_editor();
    // The item id names a variant but no value, so the document has to stand at value v before its
    // options are chosen. Three values with four variants each make 12 choices.
    for (std::uint8_t v : {0, 2, 3}) {
        d.go_to_position(group_value, 0, v);
        for (std::uint8_t variant = 1; variant <= 4; ++variant) s->choose_option(item_id{40, 0, variant, 3}, 1);
    }
    // The loop leaves the document at the value group, so the move to the archives comes last.
    s->run_command(go_to_group_command(group_archives));
    set_message_presenter({});
    return s;
}

frame_registry& function_frames()
{
    static frame_registry frames = [] {
        frame_registry made;
        register_function_frames(made);
        return made;
    }();
    return frames;
}

void accepted_edits(benchmark::State& state, std::uint32_t item)
{
    std::unique_ptr<sett> s = archives_document();
    // The same item is clicked on every pass, and each click has to be accepted: an answer of
    // answer_nothing marks the run as failed.
    for (auto _ : state)
        if (s->click_item(item, false) == answer_nothing) state.SkipWithError("the edit was not accepted");
}

void BM_accepted_main_archive_value_edit(benchmark::State& state) { accepted_edits(state, first_main_value); }
BENCHMARK(BM_accepted_main_archive_value_edit)->Unit(benchmark::kMicrosecond);

void BM_accepted_hourly_totaliser_edit(benchmark::State& state) { accepted_edits(state, first_hourly_totaliser); }
BENCHMARK(BM_accepted_hourly_totaliser_edit)->Unit(benchmark::kMicrosecond);

void BM_accepted_interval_edit(benchmark::State& state)
{
    std::unique_ptr<sett> s = archives_document();
    // The option is flipped before it is used, so the passes choose 5, 4, 5 and so on, and from
    // the second pass each choice differs from the one before.
    std::uint8_t option = 4;
    for (auto _ : state)
        if (s->choose_option(interval_1, option ^= 1) == answer_nothing) state.SkipWithError("the edit was not accepted");
}
BENCHMARK(BM_accepted_interval_edit)->Unit(benchmark::kMicrosecond);

// A document window that builds no frame itself.
struct archives_window {
    // The child is built from host and none, so both are declared before it. Members are destroyed
    // in reverse order, so they also outlive it.
    no_main_window host;
    frame_registry none;
    TfrChild child{host, archives_document(), none};
};

void BM_build_frame_52(benchmark::State& state)
{
    // Qt needs its application object before any widget is made, so this comes before the window.
    offscreen_application();
    archives_window window;
    for (auto _ : state) {
        std::unique_ptr<section_frame> frame(function_frames().make_frame(52, window.child, window.child.document()));
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        // The frame is deleted by hand while the clock is stopped. Left to the end of the scope,
        // its destruction would count as building time.
        frame.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_frame_52)->Unit(benchmark::kMillisecond);

void BM_refresh_frame_52(benchmark::State& state)
{
    offscreen_application();
    archives_window window;
    // One frame serves all passes. Declared after the window, it is destroyed before the window
    // and document it was made with.
    std::unique_ptr<section_frame> frame(function_frames().make_frame(52, window.child, window.child.document()));
    for (auto _ : state) {
        frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_frame_52)->Unit(benchmark::kMillisecond);

}  // namespace
