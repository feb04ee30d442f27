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
// at most 4 ms and refresh in 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "screens/screen_frames.h"
#include "shell/child/tfr_child.h"
#include "shell/texts/ui_texts.h"
#include "app/typical_settings.h"

namespace {

struct settings_source {
    const char* name;
    int typical;   // the typical settings file, or -1 for new settings
    int type;      // the unit set of new settings
};

const settings_source sources[] = {
    {"new_metric", -1, settings_type_metric},
    {"new_imperial", -1, settings_type_imperial},
    {"typical_0_tervin_metric", 0, 0},
    {"typical_1_tervin_imperial", 1, 0},
    {"typical_2_korvex_b_metric", 2, 0},
    {"typical_3_korvex_b_imperial", 3, 0},
    {"typical_4_orifice_metric", 4, 0},
    {"typical_5_orifice_imperial", 5, 0},
};

frame_registry& every_frame()
{
    static frame_registry frames = [] {
        frame_registry made;
        register_screen_frames(made);
        return made;
    }();
    return frames;
}

// The document of a source, in the wizard (new settings only) or in the editor.
std::unique_ptr<sett> open_settings(const settings_source& source, bool editor)
{
    if (source.typical >= 0) {
        const std::span<const std::uint8_t> file = typical_settings_file(source.typical);
        return read_settings_file(byte_list(file.begin(), file.end()));
    }
    std::unique_ptr<sett> document = new_settings(source.type);
    if (editor) document->run_command(command_wizard_finish);
    return document;
}

// Opens pop-up `popup_id` as its screen opens it; whether it opened.
bool open_popup(sett& document, int popup_id)
{
    switch (popup_id) {
    case popup_configurator: return document.press_item(item_id{20, 0, 1, 5}) == popup_id;
    case popup_new_value: return document.press_item(item_id{22, 0, 1, 7}) == popup_id;
    case popup_formula: return document.press_item(item_id{29, 0, 0, 5}) == popup_id;
    case popup_new_user: return document.press_item(item_id{56, 0, 0, 8}) == popup_id;
    case popup_user_password: {
        // A user to ask the name and password of, as a settings file would hold one.
        auto& doc = static_cast<sett_qr7&>(document);
        std::memcpy(doc.users.users[0].name.data(), "Engineer", 8);
        doc.read_trees();
        doc.reset_undo();
        document.click_item(item_id{56, 1, 0, 7}, false);
        return document.run_command(answer_command(1)) == popup_id;
    }
    case popup_admin_password: return document.press_item(item_id{56, 0, 0, 6}) == popup_id;
    case popup_website_password: return document.press_item(item_id{54, 0, 0, 38}) == popup_id;
    default: return false;
    }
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

    screen_window(const settings_source& source, bool editor, bool dialog, int number)
    {
        offscreen_application();
        set_current_language(1);
        select_device_language(1);
        std::unique_ptr<sett> document = open_settings(source, editor);
        auto& doc = static_cast<sett_qr7&>(*document);
        if (dialog) {
            ready = open_popup(*document, number);
        } else if (editor) {
            document->run_command(go_to_group_command(number));
        } else {
            for (int step = 0; step < number; ++step) document->run_command(command_wizard_next);
            label = "step " + std::to_string(doc.where.group) + ": ";
        }
        if (!dialog) label += "sections " + sections_label(*document);
        child = std::make_unique<TfrChild>(host, std::move(document), every_frame());
        settle();
    }
};

void build_screen(benchmark::State& state, screen_window& window)
{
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
        for (section_frame* frame : window.child->frames) frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

void build_dialog(benchmark::State& state, screen_window& window, int popup_id)
{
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

void run_case(benchmark::State& state, const settings_source& source, bool editor, bool dialog, int number, bool build)
{
    set_message_presenter([](const std::string&, int) { return true; });
    {
        screen_window window(source, editor, dialog, number);
        if (!window.ready) {
            state.SkipWithError("the pop-up did not open");
        } else if (dialog) {
            build ? build_dialog(state, window, number) : refresh_dialog(state, window, number);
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
    for (const settings_source& source : sources) {
        for (bool editor : {false, true}) {
            if (!editor && source.typical >= 0) continue;   // a settings file opens in the editor
            const std::string at = std::string("BM_screen/") + source.name + (editor ? "/editor/" : "/wizard/");
            std::vector<std::pair<bool, int>> screens;
            for (int group = editor ? 1 : 0; group <= (editor ? 11 : 10); ++group) screens.emplace_back(false, group);
            for (int popup_id = popup_first; popup_id <= popup_last; ++popup_id) screens.emplace_back(true, popup_id);
            for (const auto& screen : screens) {
                const bool dialog = screen.first;   // named copies: a lambda cannot capture a structured binding everywhere
                const int number = screen.second;
                for (bool build : {true, false}) {
                    const std::string name = at + (dialog ? "dialog:" : "group:") + std::to_string(number) +
                                             (build ? "/build" : "/refresh");
                    benchmark::RegisterBenchmark(name.c_str(), [&source, editor, dialog, number, build](benchmark::State& state) {
                        run_case(state, source, editor, dialog, number, build);
                    })->Unit(benchmark::kMillisecond)->MinTime(0.05);
                }
            }
        }
    }
    return true;
}();

}  // namespace
