// The communication settings on the real settings tree, whose application A measures steam and whose
// RS-485 port runs the text messages' modem: an accepted edit of each group through the document's
// interface, and building and refreshing frames 54 and 49 in the document window, offscreen. A frame is to
// build in at most 8 ms and refresh in 4 ms; an edit is to take at most 20 microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "screens/functions/tfr_sekcja_49.h"
#include "screens/functions/tfr_sekcja_54.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "tests/model/steam_application.h"

namespace {

constexpr std::uint32_t tcp_port = item_id{54, 0, 0, 33};
constexpr std::uint32_t ip_address = item_id{54, 0, 0, 32};
constexpr std::uint32_t protocol = item_id{54, 0, 0, 16};
constexpr std::uint32_t mobile_number = item_id{49, 0, 1, 5};
constexpr std::uint32_t report_value = item_id{49, 1, 1, 9};

// The order of the members matters: doc refers to the object held by owner, and steam, declared
// first, is destroyed last. When owner is moved into a window, the fixture has to stay alive as
// long as that window, because steam stays here.
struct communication_document {
    steam_application steam;
    std::unique_ptr<sett> owner = new_settings(settings_type_metric);
    sett_qr7& doc = static_cast<sett_qr7&>(*owner);

    explicit communication_document(screen_group group = group_other_settings)
    {
        // The presenter stays installed after the constructor, so the timed edits also get true
        // for every message.
        set_message_presenter([](const std::string&, int) { return true; });
        // This answer is written straight into the image, not through an edit. It is in place
        // before steam serves the document, and the undo is reset before the editor starts.
        doc.image[application_offset(0)] = steam_application::steam_answer;
        steam.serve(doc);
        doc.reset_undo();
        doc.start_editor();
        owner->choose_option(protocol, 2);   // GSM: the text messages are available
        // The number and the report value belong to the text messages, so they are set only after
        // the protocol has made these available.
        owner->set_item_text(mobile_number, "+48600100200", 0, 0);
        owner->click_item(report_value, false);
        // Only the group changes here; keep_position leaves the other two parts of the position as
        // they are.
        doc.go_to_position(group, keep_position, keep_position);
    }
};

void accepted_edits(benchmark::State& state, std::uint32_t item, const char* first, const char* second)
{
    communication_document d;
    // The index is flipped before use, so the second text is entered first: for the TCP port 503,
    // then 502, then 503. Alternating keeps a pass from entering the text that the pass before it
    // left.
    const char* texts[2] = {first, second};
    int i = 0;
    for (auto _ : state)
        if (d.owner->set_item_text(item, texts[i ^= 1], 0, 0) == answer_nothing)
            state.SkipWithError("the edit was not accepted");
}

// The protocol between ASCII and Modbus RTU: the port's lines and the text messages' group follow.
void BM_accepted_protocol_choice(benchmark::State& state)
{
    communication_document d;
    // The document starts at protocol 2, so the first pass goes from 2 to 1, and the later ones
    // alternate between 0 and 1.
    std::uint8_t i = 0;
    for (auto _ : state)
        if (d.owner->choose_option(protocol, i ^= 1) == answer_nothing) state.SkipWithError("the choice was not accepted");
}
BENCHMARK(BM_accepted_protocol_choice)->Unit(benchmark::kMicrosecond);

void BM_accepted_tcp_port_edit(benchmark::State& state) { accepted_edits(state, tcp_port, "502", "503"); }
BENCHMARK(BM_accepted_tcp_port_edit)->Unit(benchmark::kMicrosecond);

void BM_accepted_ip_address_edit(benchmark::State& state) { accepted_edits(state, ip_address, "192.168.1.10", "10.0.0.1"); }
BENCHMARK(BM_accepted_ip_address_edit)->Unit(benchmark::kMicrosecond);

void BM_accepted_mobile_number_edit(benchmark::State& state) { accepted_edits(state, mobile_number, "600100200", "600100201"); }
BENCHMARK(BM_accepted_mobile_number_edit)->Unit(benchmark::kMicrosecond);

// Each Frame type gets its own registry, made on first use and holding that frame alone. A window
// given this registry can build no other section of its group, which is why the callers expect
// exactly one frame.
template <class Frame>
frame_registry& frames()
{
    static frame_registry made = [] {
        frame_registry r;
        r.add<Frame>();
        return r;
    }();
    return made;
}

template <class Frame>
void build_frame(benchmark::State& state, screen_group group)
{
    offscreen_application();
    no_main_window host;
    for (auto _ : state) {
        state.PauseTiming();
        // The window takes ownership of its document, so every pass needs a new one, prepared with
        // the clock stopped. After the move d still holds steam, and it lives until the end of the
        // pass, after the window is gone.
        auto d = std::make_unique<communication_document>(group);
        std::unique_ptr<sett> document = std::move(d->owner);
        state.ResumeTiming();
        // The time covers the whole document window with its frame, not the frame alone.
        auto child = std::make_unique<TfrChild>(host, std::move(document), frames<Frame>());
        benchmark::DoNotOptimize(child->frames().data());
        state.PauseTiming();
        if (child->frames().size() != 1) state.SkipWithError("the frame was not built");
        child.reset();
        // Objects given to deleteLater go only when their event is delivered, and no event loop
        // runs between passes. Sending these events here keeps them from piling up or falling into
        // the next pass's time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

template <class Frame>
void refresh_frame(benchmark::State& state, screen_group group)
{
    offscreen_application();
    no_main_window host;
    communication_document d(group);
    TfrChild child(host, std::move(d.owner), frames<Frame>());
    // Without this check and return, frames()[0] below would read an empty list if the group did
    // not show the frame.
    if (child.frames().size() != 1) {
        state.SkipWithError("the frame was not built");
        return;
    }
    for (auto _ : state) {
        child.frames()[0]->refresh_frame();
        state.PauseTiming();
        // The events that a refresh posts are handled outside the measured time. processEvents
        // does not deliver deferred deletions here, so they are sent separately.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The group has to be one that shows the frame, or the run is skipped with an error. Frame 49 is
// paired with the text messages' group, which the fixture's choice of GSM makes available.
void BM_build_frame_54(benchmark::State& state) { build_frame<Tfr_sekcja_54>(state, group_other_settings); }
BENCHMARK(BM_build_frame_54)->Unit(benchmark::kMillisecond);
void BM_refresh_frame_54(benchmark::State& state) { refresh_frame<Tfr_sekcja_54>(state, group_other_settings); }
BENCHMARK(BM_refresh_frame_54)->Unit(benchmark::kMillisecond);
void BM_build_frame_49(benchmark::State& state) { build_frame<Tfr_sekcja_49>(state, group_text_messages); }
BENCHMARK(BM_build_frame_49)->Unit(benchmark::kMillisecond);
void BM_refresh_frame_49(benchmark::State& state) { refresh_frame<Tfr_sekcja_49>(state, group_text_messages); }
BENCHMARK(BM_refresh_frame_49)->Unit(benchmark::kMillisecond);

}  // namespace
