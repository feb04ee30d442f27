// The display screens on the real settings tree: accepted edits of a value's screens and of a main
// screen through the document's interface, an item placed into a table row, and building and refreshing
// frames 33 and 53 (at most 8 ms to build, 4 ms to refresh, 20 microseconds an accepted edit).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "screens/functions/tfr_sekcja_53.h"
#include "screens/measurement/tfr_sekcja_33.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "tests/model/steam_application.h"

namespace {

constexpr std::uint32_t bar_full = item_id{33, 0, 0, 4};
constexpr std::uint32_t primary_screen = item_id{33, 0, 0, 6};
constexpr std::uint32_t print_of_table_1 = item_id{53, 0, 1, 3};
constexpr std::uint32_t picture_of_table_1 = item_id{53, 0, 1, 4};
constexpr std::uint32_t first_value_cell = item_id{53, 1, 1, 5};

constexpr std::uint8_t display_group = 7;

// Settings in the editor whose application A measures steam, at the heat power's screens or at the
// display screens of A.
struct steam_document {
    steam_application steam;
    std::unique_ptr<sett> owner;

    explicit steam_document(std::uint8_t group)
    {
        set_message_presenter([](const std::string&, int) { return true; });
        owner = steam.settings_in_editor(heat_power);
        if (group != group_value) owner->run_command(go_to_group_command(group));
    }
};

void BM_accepted_value_screens_edit(benchmark::State& state)
{
    steam_document d(group_value);
    const char* texts[2] = {"250", "260"};
    int i = 0;
    for (auto _ : state)
        if (d.owner->set_item_text(bar_full, texts[i ^= 1], 0, 0) == answer_nothing)
            state.SkipWithError("the edit was not accepted");
}
BENCHMARK(BM_accepted_value_screens_edit)->Unit(benchmark::kMicrosecond);

// Choices of the first two entries in turn: the primary screen (0), the print size of table 1 (1).
void BM_accepted_choice(benchmark::State& state)
{
    const bool print = state.range(0) == 1;
    steam_document d(print ? display_group : group_value);
    const std::uint32_t item = print ? print_of_table_1 : primary_screen;
    std::uint8_t i = 0;
    for (auto _ : state)
        if (d.owner->choose_option(item, i ^= 1) == answer_nothing) state.SkipWithError("the choice was not accepted");
}
BENCHMARK(BM_accepted_choice)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A cell of the main screen grid chosen, then a row of table 1 clicked: the value goes into the row.
void BM_place_item_into_row(benchmark::State& state)
{
    steam_document d(display_group);
    for (auto _ : state) {
        d.owner->click_item(first_value_cell, false);
        if (d.owner->click_picture(picture_of_table_1, false, 80, 20) != answer_items_changed)
            state.SkipWithError("the item was not placed");
    }
}
BENCHMARK(BM_place_item_into_row)->Unit(benchmark::kMicrosecond);

frame_registry& display_frames()
{
    static frame_registry frames = [] {
        frame_registry made;
        made.add<Tfr_sekcja_33>();
        made.add<Tfr_sekcja_53>();
        return made;
    }();
    return frames;
}

// The document window of a document at the frame's screen group, which builds no frame itself.
struct frame_window {
    no_main_window host;
    frame_registry none;
    // The values' objects outlive the window that owns the document.
    std::unique_ptr<steam_document> steam;
    std::unique_ptr<TfrChild> child;

    explicit frame_window(int section)
        : steam(std::make_unique<steam_document>(section == 33 ? group_value : display_group)),
          child(std::make_unique<TfrChild>(host, std::move(steam->owner), none))
    {
    }
};

void BM_build_display_frame(benchmark::State& state)
{
    offscreen_application();
    const int section = int(state.range(0));
    frame_window window(section);
    for (auto _ : state) {
        std::unique_ptr<section_frame> frame(
            display_frames().make_frame(section, *window.child, window.child->document()));
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        frame.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_display_frame)->Arg(33)->Arg(53)->Unit(benchmark::kMillisecond);

void BM_refresh_display_frame(benchmark::State& state)
{
    offscreen_application();
    const int section = int(state.range(0));
    frame_window window(section);
    std::unique_ptr<section_frame> frame(display_frames().make_frame(section, *window.child, window.child->document()));
    for (auto _ : state) {
        frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_display_frame)->Arg(33)->Arg(53)->Unit(benchmark::kMillisecond);

}  // namespace
