// The administration on new settings of the real model in the editor with all 25 users and every command
// protected: accepted edits through the document's interface (a right, a protected command, the log-out
// time; each writes the users block at once), and building and refreshing the administration screen, which
// makes its 25 rows of rights and links anew at every refresh, offscreen, with the designed fonts.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>
#include <memory>
#include <string>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "screens/functions/tfr_sekcja_56.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"

namespace {

constexpr item_id command_item(int command) { return {56, 0, std::uint8_t(command), 3}; }
constexpr item_id log_out_time{56, 0, 0, 4};
constexpr item_id right_item(int row, int right) { return {56, std::uint8_t(row), std::uint8_t(right), 7}; }

// New metric settings in the editor at the administration screen, holding 25 users and every command
// protected.
std::unique_ptr<sett> administration_document()
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    auto& d = static_cast<sett_qr7&>(*document);
    for (int slot = 0; slot < user_slot_count; ++slot) {
        const std::string name = "User " + std::to_string(slot + 1);
        std::memcpy(d.users.users[std::size_t(slot)].name.data(), name.data(), name.size());
        d.users.users[std::size_t(slot)].rights = 0x1Fu;
    }
    d.users.admin_settings = {2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    d.read_trees();
    d.reset_undo();
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(11));
    set_message_presenter({});
    return document;
}

void BM_accepted_right_press(benchmark::State& state)
{
    std::unique_ptr<sett> document = administration_document();
    for (auto _ : state)
        if (document->press_item(right_item(12, 4)) != answer_value_changed)
            state.SkipWithError("the right did not change");
}
BENCHMARK(BM_accepted_right_press)->Unit(benchmark::kMicrosecond);

void BM_accepted_command_press(benchmark::State& state)
{
    std::unique_ptr<sett> document = administration_document();
    for (auto _ : state)
        if (document->press_item(command_item(2)) == answer_nothing)
            state.SkipWithError("the command's protection did not change");
}
BENCHMARK(BM_accepted_command_press)->Unit(benchmark::kMicrosecond);

void BM_accepted_log_out_time(benchmark::State& state)
{
    std::unique_ptr<sett> document = administration_document();
    int option = 0;
    for (auto _ : state)
        if (document->choose_option(log_out_time, option ^= 1) == answer_nothing)
            state.SkipWithError("the log-out time did not change");
}
BENCHMARK(BM_accepted_log_out_time)->Unit(benchmark::kMicrosecond);

// A document window that builds no frame itself, on the administration document, and the table that
// makes the administration screen.
struct administration_window {
    no_main_window host;
    frame_registry none;
    TfrChild child{host, administration_document(), none};
    frame_registry frames;

    administration_window() { frames.add<Tfr_sekcja_56>(); }
    std::unique_ptr<section_frame> make_frame()
    {
        return std::unique_ptr<section_frame>(frames.make_frame(Tfr_sekcja_56::section_number, child, child.document()));
    }
};

void BM_build_frame_56(benchmark::State& state)
{
    offscreen_application();
    administration_window window;
    for (auto _ : state) {
        std::unique_ptr<section_frame> frame = window.make_frame();
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        frame.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_frame_56)->Unit(benchmark::kMillisecond);

void BM_refresh_frame_56(benchmark::State& state)
{
    offscreen_application();
    administration_window window;
    std::unique_ptr<section_frame> frame = window.make_frame();
    for (auto _ : state) {
        frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_frame_56)->Unit(benchmark::kMillisecond);

}  // namespace
