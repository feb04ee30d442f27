// Building and refreshing a screen of 100 bound controls (edit boxes with caption and unit labels,
// combo boxes, check boxes and buttons), offscreen. One frame at 60 Hz is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_application.h"
#include "platform/layout.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/section_frame.h"
#include "tests/shell/support/recording_sett.h"

namespace {

// 25 each of edit boxes (with caption and unit labels), combo boxes, check boxes and buttons.
struct hundred_controls {
    // Owns the characters that the rows' name pointers refer to, so it has to live as long as the
    // rows do.
    std::vector<std::string> names;
    std::vector<platform::layout_row> rows;

    hundred_controls()
    {
        using K = platform::component_kind;
        // The loop makes 25 * 6 = 150 names, so the vector doesn't reallocate. Growth would move
        // the strings, and the pointers already taken with c_str() for earlier rows would dangle.
        names.reserve(200);
        auto name = [&](const char* kind, int field, char letter) {
            // A two-letter kind gives 12 characters and the terminator: combo box 3 has field 0x43
            // and becomes "dd_16000143d", matching item_id{0x16, 0, 1, 0x43} in document().
            char text[16];
            std::snprintf(text, sizeof text, "%s_160001%02X%c", kind, field, letter);
            names.push_back(text);
            return names.back().c_str();
        };
        // The kinds start 0x40 apart, so their 25 fields don't overlap; an edit box shares its
        // field with its caption and unit labels.
        for (int i = 0; i < 25; ++i) {
            int y = 10 + i * 24;
            rows.push_back({K::label, name("el", i, 'e'), "", 10, y, 0, 0, -1, "", ""});
            rows.push_back({K::edit, name("ee", i, 'e'), "", 80, y, 100, 21, -1, "", ""});
            rows.push_back({K::label, name("eu", i, 'e'), "", 185, y, 0, 0, -1, "", ""});
            rows.push_back({K::combo_box, name("dd", 0x40 + i, 'd'), "", 250, y, 120, 21, -1, "", ""});
            rows.push_back({K::check_box, name("cc", 0x80 + i, 'c'), "", 380, y, 120, 21, -1, "", ""});
            rows.push_back({K::button, name("gg", 0xC0 + i, 'g'), "", 510, y, 120, 21, -1, "", ""});
        }
    }
};

class hundred_frame : public section_frame {
public:
    // The same section is written as 0x16 in the control names and in the item ids of document(),
    // and as 22 in its list of sections; all have to change together.
    static constexpr int section_number = 22;
    hundred_frame(screen_window& child, sett& model)
        : section_frame(child, model, section_number, {layout().rows}, {0, 0, false, 0})
    {
    }
    static hundred_controls& layout()
    {
        // One layout serves every frame and is not destroyed between rounds, so the name pointers
        // stay valid.
        static hundred_controls controls;
        return controls;
    }
};

std::unique_ptr<recording_sett> document()
{
    auto doc = std::make_unique<recording_sett>();
    doc->sections = {22};
    // Fills all 256 fields, so each control finds its item whichever block its field lies in.
    for (int i = 0; i < 256; ++i) {
        auto& item = doc->item(item_id{0x16, 0, 1, std::uint8_t(i)});
        item.caption = "Caption m\x17";
        item.edit_text = "12.5";
        item.unit = "m\x18/h";
        item.options = {"one", "two", "three", "four"};
        item.chosen = 1;
        item.hint = "hint";
    }
    return doc;
}

frame_registry& registry()
{
    static frame_registry frames;
    frames.add<hundred_frame>();
    return frames;
}

void BM_build_screen_of_100_controls(benchmark::State& state)
{
    offscreen_application();
    no_main_window host;
    for (auto _ : state) {
        // The timed part covers filling the new document as well as building the window.
        TfrChild child(host, document(), registry());
        benchmark::DoNotOptimize(child.frames().data());
        state.PauseTiming();
        child.document();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_screen_of_100_controls)->Unit(benchmark::kMillisecond);

void BM_refresh_screen_of_100_controls(benchmark::State& state)
{
    offscreen_application();
    no_main_window host;
    auto doc = document();
    // Taken before the move empties doc; the loop needs it to reach the log.
    auto* log = doc.get();
    TfrChild child(host, std::move(doc), registry());
    for (auto _ : state) {
        child.frames()[0]->refresh_frame();
        state.PauseTiming();
        // Emptied off the clock, so that entries don't pile up from round to round.
        log->log.clear();
        QApplication::processEvents();
        // processEvents() alone leaves deferred deletions pending when no event loop is running,
        // so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_screen_of_100_controls)->Unit(benchmark::kMillisecond);

}  // namespace
