// Every control of every screen group and dialog (tests/screens/every_screen.h), shown or hidden, enabled
// or greyed, gets a left click, a right click, a double click, a key, a wheel step and Tab as the window
// system delivers them, on a fresh screen of each kind of settings. Nothing may crash, and a greyed
// control changes nothing: the bytes Save would write stay the same, and the user is asked nothing.
//
// A gesture that takes the screen's controls away (a rebuild of another group, a dialog that closes)
// leaves the controls after it to the same screen opened afresh. One case per kind of settings, so that
// the test command runs them side by side.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/device_messages.h"
#include "platform/scripted_services.h"
#include "shell/texts/ui_texts.h"
#include "tests/screens/random/saved_bytes.h"
#include "tests/screens/screen_visit.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/support/user_gestures.h"

namespace {

class EveryControl : public ::testing::TestWithParam<settings_place> {
protected:
    EveryControl()
    {
        set_current_language(language_english);
        select_device_language(language_english);
        install_device_message_presenter();
    }
    ~EveryControl() override
    {
        set_message_presenter({});
        settle_screen();
    }

    std::size_t times_asked() const { return asked->message_log.size() + asked->file_log.size() + asked->menu_log.size(); }

    QApplication& app = test_application();
    platform::scripted_services::installation asked;
    menus_dismissed menus;
};

QWidget* find_control(const std::vector<QWidget*>& holders, const QString& name)
{
    for (QWidget* holder : holders)
        if (auto* found = holder->findChild<QWidget*>(name)) return found;
    return nullptr;
}

// A control of the screen and the gestures it has had.
struct control_turn {
    QString name;
    std::size_t next = 0;
};

}  // namespace

TEST_P(EveryControl, TakesEveryGestureAndAGreyedOneChangesNothing)
{
    const settings_place& place = GetParam();
    std::vector<std::string> faults;
    for (const screen_ref& screen : every_screen(place.editor)) {
        const std::string where = place.name() + " " + screen.name() + ": ";
        std::deque<control_turn> todo;
        bool listed = false;
        const window_visitor gestures = [&](TfrChild& window, const screen_holders& shown) {
            if (!listed) {
                for (QWidget* control : components_of(shown())) todo.push_back({control->objectName()});
                listed = true;
            }
            sett_qr7& document = static_cast<sett_qr7&>(window.document());
            bool first = true;
            while (!todo.empty()) {
                control_turn& turn = todo.front();
                QPointer<QWidget> control = find_control(shown(), turn.name);
                if (!control && !first) return;   // the screen changed: the rest on a fresh one
                if (!control) {
                    faults.push_back(where + turn.name.toStdString() + " is missing from a fresh screen");
                    todo.pop_front();
                    continue;
                }
                first = false;
                const bool greyed = !control->isEnabled();
                byte_list before;
                std::size_t asked_before = 0;
                if (greyed) {
                    // Judged alone: the box holding the focus lets it go first, so that no focus the gesture
                    // moves sends that box's text.
                    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
                    settle_screen();
                    before = saved_bytes(document);
                    asked_before = times_asked();
                }
                while (control && turn.next < every_gesture.size()) {
                    perform(*control, every_gesture[turn.next++]);
                    dismiss_popups();
                    settle_screen();
                    control = find_control(shown(), turn.name);
                }
                if (greyed && (saved_bytes(document) != before || times_asked() != asked_before))
                    faults.push_back(where + "the greyed " + turn.name.toStdString() +
                                     (times_asked() != asked_before ? " asked the user something" : " changed the settings"));
                if (turn.next < every_gesture.size()) return;   // it went in the middle: the rest afresh
                todo.pop_front();
            }
        };
        for (bool opened = true; opened && (!listed || !todo.empty());) opened = visit_screen(place, screen, gestures);
        EXPECT_TRUE(!screen.dialog || listed) << where << "the dialog did not open";
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(AllSettings, EveryControl, ::testing::ValuesIn(every_settings_place()),
                         [](const ::testing::TestParamInfo<settings_place>& info) { return info.param.name(); });
