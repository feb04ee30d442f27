// A document window in a stand-in main window, with a recording document and scripted dialogs, for the
// tests of the document window, the frames and the dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include <QPointer>

#include "platform/components.h"
#include "platform/forms.h"
#include "platform/layout.h"
#include "platform/menus.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/section_frame.h"
#include "tests/shell/support/recording_sett.h"
#include "platform/scripted_services.h"
#include "platform/timer.h"

// Runs the real event loop for at least `milliseconds` (one turn at 0): timers that come due fire, and
// posted events and deferred deletions are handled, as after a handler returns in the program.
inline void run_event_loop(int milliseconds = 0)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (clock.elapsed() < milliseconds);
}

// Runs the real event loop until no timer under `owner` is enabled any more (a deferred reaction has
// run), then one more turn for what it posted; gives up after `limit_ms`, so a loaded machine that
// fires a 50 ms timer late still sees the reaction, and a timer that never fires cannot hang a test.
inline void run_event_loop_until_timers_fired(QObject* owner, int limit_ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    const QPointer<QObject> watched = owner;   // the reaction may delete it
    const auto pending = [&watched] {
        if (watched.isNull()) return false;
        for (auto* t : watched->findChildren<platform::timer*>())
            if (t->enabled() && t->interval() > 0) return true;
        return false;
    };
    while (pending() && clock.elapsed() < limit_ms) run_event_loop(5);
    run_event_loop();
}

// The one application object of a test program (offscreen).
inline QApplication& test_application()
{
    static int argc = 1;
    static char name[] = "k316_test";
    static char* argv[] = {name, nullptr};
    // Made once and never deleted: a QApplication destroyed among the exit handlers takes Qt down.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The main window's toolbars and "Go to" menu as the document window finds them by name.
class stand_in_main : public platform::main_form, public child_host {
public:
    stand_in_main()
    {
        using K = platform::component_kind;
        static std::vector<std::string> names;   // keeps the generated names alive for the rows
        std::vector<platform::layout_row> rows{
            {K::toolbar, "TBR_zestaw_0", "", 0, 0, 0, 0, -1, "", "hidden"},
            {K::tool_button, "TB0_0", "TBR_zestaw_0", 0, 0, 0, 0, -1, "BACK", ""},
            {K::tool_button, "TB0_1", "TBR_zestaw_0", 0, 0, 0, 0, -1, "FORWARD", ""},
            {K::tool_button, "TB0_2", "TBR_zestaw_0", 0, 0, 0, 0, -1, "COMPLETE", ""},
            {K::toolbar, "TBR_zestaw_1", "", 0, 0, 0, 0, -1, "", "hidden"},
            {K::tool_button, "TB1_0", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
            {K::tool_button, "TB1_1", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
            {K::tool_divider, "TB1_N0", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
            {K::tool_button, "TB1_2", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
            {K::tool_button, "TB1_3", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
            {K::tool_divider, "TB1_N1", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
        };
        if (names.empty())
            for (int n = command_first_group; n <= command_last_group; ++n) {
                names.push_back("TB1_" + std::to_string(n));
                names.push_back("MPD_" + std::to_string(n));
            }
        for (int n = command_first_group; n <= command_last_group; ++n)
            rows.push_back({K::tool_check, names[std::size_t(n - command_first_group) * 2].c_str(), "TBR_zestaw_1", 0, 0, 0, 0, -1, "",
                            "group"});
        rows.push_back({K::menu_item, "MPD", "", 0, 0, 0, 0, -1, "Go to", ""});
        for (int n = command_first_group; n <= command_last_group; ++n)
            rows.push_back({K::menu_item, names[std::size_t(n - command_first_group) * 2 + 1].c_str(), "MPD", 0, 0, 0, 0, -1, "group",
                            "radio=1"});
        platform::build_layout(this, rows);
    }

    QObject* components() override { return this; }
    void enable_document_menus(bool on) override { menu_calls.push_back(on); }
    bool save_child(TfrChild&) override
    {
        ++saves;
        return save_answer;
    }

    template <class T = QObject>
    T* find(const char* name)
    {
        return platform::find_component_as<T>(this, name);
    }

    std::vector<bool> menu_calls;
    int saves = 0;
    bool save_answer = true;
};

class screen_fixture : public ::testing::Test {
protected:
    screen_fixture() { platform::set_application_title("K316 v1.00"); }
    ~screen_fixture() override
    {
        child.reset();
        platform::process_messages();
    }

    // Opens a document window for the recording document (prepared by the test through `doc`).
    TfrChild& open()
    {
        child = std::make_unique<TfrChild>(main, std::move(owned_doc), registry);
        return *child;
    }

    // The frame of a section among the document window's frames.
    template <class T = section_frame>
    T* frame(int section)
    {
        for (auto* frame : child->frames())
            if (frame->section() == section)
                return dynamic_cast<T*>(frame);
        return nullptr;
    }

    QApplication& app = test_application();
    platform::scripted_services::installation ui;
    stand_in_main main;
    std::unique_ptr<recording_sett> owned_doc = std::make_unique<recording_sett>();
    recording_sett& doc = *owned_doc;
    frame_registry registry;
    std::unique_ptr<TfrChild> child;
};
