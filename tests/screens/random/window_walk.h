// A seeded random walk through the real main window, as a user would go: clicks on every kind of control
// of the screen shown (edit boxes and memos given texts from a table of hostile texts and left with
// Enter, Escape, for another control, or not at all; lists, check boxes, radio buttons, buttons, links,
// grid cells and pictures with either mouse button; now and then a click, key or wheel step on a greyed
// or hidden one), toolbar commands and "Go to", new and typical settings, Save, Save as, Open, closing
// and switching document windows, and the about box. Every dialog that opens is used the same way from
// inside its modal loop and closed with its own buttons, Enter, Escape or its close box; every message
// box, pop-up menu and file dialog is answered at random (random_services), imports with generated
// medium and characteristic files. Now and then a chain does in one step what random steps seldom put
// together (window_chains.cpp): a user made and its name clicked, a main screen's row filled and clicked
// with the right button, a medium imported, configured and removed, a threshold given a relay and a
// relay's mode changed.
//
// After every step the walk checks its promises and stops at the first one broken (see check_step).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/services.h"
#include "tests/screens/random/random_services.h"

class TfrMain;
class TfrChild;
class sett_qr7;
class dialog_frame;

// What the walk reached, for its report.
struct walk_reach {
    std::map<std::string, int> screens;   // "wizard step n" or "group n" of the active document after a step
    std::map<int, int> sections;          // the section frames shown after a step
    std::map<int, std::array<int, 2>> dialogs;   // popup id: closed with an answer, cancelled
    std::map<std::string, int> relay_changes;    // where a step changed a relay's usage counter
    std::map<std::string, int> actions;          // what the steps did
    int imports = 0;    // steps that added to a media block
    int removals = 0;   // steps that took from one
    std::map<std::string, int> imports_from;   // where the import that added a record was asked for
    int removals_asked = 0;     // a record's removal answered
    int removals_refused = 0;   // of which the record was in use (a message said so, nothing removed)
    int saves = 0;      // files written by Save or Save as
    int undo_checks = 0;
    int report_checks = 0;
    int cancel_checks = 0;
};

class window_walk : public QObject {
    Q_OBJECT
public:
    // `folder` receives the files the walk saves and the medium files it imports.
    window_walk(TfrMain& main, unsigned seed, const QString& folder);
    ~window_walk() override;

    // Opens a first document: 0 new metric settings, 1 new imperial settings, 2 + n typical settings n.
    void open(int start);
    // Runs up to `steps` steps; stops at the first broken promise.
    void run(int steps);

    // The first broken promise with the steps that led to it; empty while every promise holds.
    std::string fault;
    int steps_taken = 0;
    walk_reach reach;
    random_services& services() { return *services_; }
    // The reach, the answers given and the questions met, one line each.
    std::string summary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct document_watch {
        // The start of the steps that undo must be able to take back: the undo ring's position and the
        // file bytes there.
        bool started = false;
        std::uint8_t ring = 0;
        byte_list bytes;
        int next_undo_check = 0;
        byte_list reported;   // the bytes whose report was checked last
        int last_report_step = 0;
    };
    // A dialog that was cancelled with the document as it stood before the dialog opened.
    struct cancelled_dialog {
        QPointer<TfrChild> window;
        int popup_id = 0;
        std::uint8_t ring = 0;
        byte_list snapshot;
        std::uint32_t media = 0;   // the length of the media chain
    };

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    void note(const std::string& action);
    void fail(const std::string& what);

    TfrChild* active_window() const;
    std::vector<TfrChild*> windows() const;

    // The steps.
    void step();
    void use_a_control(const std::vector<QWidget*>& roots, int section);
    // A gesture on a control the user cannot use: greyed (Qt hands it the click all the same), which
    // must change nothing, or hidden.
    void touch_unusable(TfrChild& window);
    void use(QWidget* control, const std::vector<QWidget*>& others);
    void type_into(QWidget* control, const std::vector<QWidget*>& others);
    void press_key(QWidget* target, int key);
    void mouse_press(QWidget* target, QPoint at, Qt::MouseButton button);
    void navigate();
    void open_document();
    void save();
    void open_saved();
    void close_window();
    void switch_window();
    void about_box();
    void settle();

    // Chains (window_chains.cpp): steps in an order that random steps seldom reach.
    void chain(TfrChild& window);
    void user_chain(TfrChild& window);
    void main_screen_row_chain(TfrChild& window);
    void medium_in_use_chain(TfrChild& window);
    void relay_in_use_chain(TfrChild& window);
    bool go_to_group(int group);
    // Events and timers, then the dialogs cancelled meanwhile checked.
    void chain_settle();
    void click_button(TfrChild& window, const QString& name);
    void choose_in(TfrChild& window, const QString& name, int index);
    // Fills a dialog that a chain opened as a user who means it would; false for a dialog it leaves to the
    // random actions.
    bool guide_dialog(dialog_frame& dialog, int id);

    // Inside a dialog's modal loop.
    void drive_dialog(QPointer<dialog_frame> dialog);
    void drive_about_box(QPointer<QWidget> form);

    // The promises after a step.
    void check_step();
    void check_cancelled_dialogs();
    void check_toolbar(TfrChild& window);
    void check_document(TfrChild& window, document_watch& watch);
    void check_undo_to_start(TfrChild& window, document_watch& watch);
    void check_saved_file(TfrChild& window, const QString& path);

    TfrMain& main_;
    std::mt19937 random_;
    QString folder_;
    std::unique_ptr<platform::ui_services> previous_services_;
    random_services* services_;
    std::map<const TfrChild*, document_watch> watches_;
    std::deque<std::string> trail_;       // the last steps, for the fault
    std::vector<QString> saved_files_;    // what Save and Save as wrote
    std::set<const QObject*> driven_;     // dialogs whose driving has been scheduled
    int dialog_depth_ = 0;
    std::vector<cancelled_dialog> cancelled_;
    QString last_save_path_;              // the file a Save as of this step chose
    std::array<std::uint32_t, 8> relays_before_{};   // of the window active when the step began
    const TfrChild* step_window_ = nullptr;
    std::uint32_t media_before_ = 0;
    std::string acting_;                  // where the step acts (section or command), for the reach
    std::string import_asked_by_;
    bool guided_ = false;                 // a chain runs: the dialogs it opens are filled by guide_dialog
    const TfrChild* noted_window_ = nullptr;   // the window the trail last named         // where the last import file of this step was asked for
};
