/*
 * Checks the life of a document window: building its frames, showing its state in the toolbars and
 * menus of the main window, prompting when it closes, running pop-up dialogs, being drawn into a
 * picture and being sized inside a QMdiArea. The windows of a test share one main window, so the
 * window activated last decides which toolbar is shown. The document's mode, states and sections
 * are set before open(), which builds from them, and take_actions() then tells what the window
 * asked the document to do.
 */
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/menus.h"
#include "tools/screen_render/screen_picture.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

class ChildWindow : public screen_fixture {
protected:
    ChildWindow() { register_test_frames(registry); }

    platform::tool_button* button(const char* name) { return main.find<platform::tool_button>(name); }
    platform::menu_item* item(const char* name) { return main.find<platform::menu_item>(name); }
    // Reads the toolbar's own state, so the answer does not depend on the main window being on
    // screen.
    bool shown(const char* toolbar) { return !main.find<QWidget>(toolbar)->isHidden(); }

    // Closes the window as its close box does; true when it agreed to close.
    bool close_box()
    {
        // A close event starts out accepted, and a window refuses by ignoring it. Sent directly
        // rather than through close(), it asks without Qt hiding the window, so one window can
        // serve several cases.
        QCloseEvent event;
        QApplication::sendEvent(child.get(), &event);
        return event.isAccepted();
    }
};

}  // namespace

TEST_F(ChildWindow, BuildsOneFrameForEachKnownSectionInListOrder)
{
    // Sections 23 and 99 have no frame in the registry and are passed over without leaving a gap,
    // so section 32 becomes the second frame.
    doc.sections = {22, 23, 32, 99};
    open();
    ASSERT_EQ(child->frames().size(), 2u);
    EXPECT_EQ(child->frames()[0]->objectName(), "fr_sekcja_22");
    EXPECT_EQ(child->frames()[1]->objectName(), "fr_sekcja_32");
    EXPECT_EQ(child->frames()[1]->pos(), QPoint(662, 0));
    EXPECT_EQ(platform::find_component(child.get(), "fr_sekcja_32"), child->frames()[1]);
}

TEST_F(ChildWindow, WizardToolbarShowsTheThreeButtonStates)
{
    doc.mode = toolbar_wizard;
    // The states go to the buttons by position, the first to TB0_0. A button that is down is
    // enabled as well.
    doc.states = {button_up, button_disabled, button_down};
    open();
    EXPECT_TRUE(shown("TBR_zestaw_0"));
    EXPECT_FALSE(shown("TBR_zestaw_1"));
    EXPECT_FALSE(item("MPD")->isEnabled());
    struct { const char* name; bool enabled, down; } expected[] = {
        {"TB0_0", true, false}, {"TB0_1", false, false}, {"TB0_2", true, true}};
    for (auto& e : expected) {
        EXPECT_EQ(button(e.name)->isEnabled(), e.enabled) << e.name;
        EXPECT_EQ(button(e.name)->is_down(), e.down) << e.name;
    }
}

TEST_F(ChildWindow, EditorToolbarSkipsDividersAndChecksTheCurrentGroupWithoutACommand)
{
    doc.mode = toolbar_editor;
    // State n belongs to button TB1_n and, from 4 on, also to the menu item MPD_n. State 5 is
    // down, so TB1_5 is down and MPD_5 checked; state 7 is disabled, and so are TB1_7 and MPD_7.
    constexpr auto up = button_up, off = button_disabled, down = button_down;
    //            undo redo back fwd 4   5     6   7    8   9   10  11  12  13  14
    doc.states = {off, up, up, off, up, down, up, off, up, up, up, up, up, up, up};
    open();
    EXPECT_FALSE(shown("TBR_zestaw_0"));
    EXPECT_TRUE(shown("TBR_zestaw_1"));
    EXPECT_TRUE(item("MPD")->isEnabled());
    struct { const char* button; bool enabled, down; const char* go_to; bool checked; } expected[] = {
        {"TB1_0", false, false, nullptr, false}, {"TB1_1", true, false, nullptr, false},
        {"TB1_2", true, false, nullptr, false},  {"TB1_3", false, false, nullptr, false},
        {"TB1_4", true, false, "MPD_4", false},  {"TB1_5", true, true, "MPD_5", true},
        {"TB1_7", false, false, "MPD_7", false}, {"TB1_14", true, false, "MPD_14", false},
    };
    for (auto& e : expected) {
        EXPECT_EQ(button(e.button)->isEnabled(), e.enabled) << e.button;
        EXPECT_EQ(button(e.button)->is_down(), e.down) << e.button;
        // The first four buttons have no menu item to compare.
        if (e.go_to) {
            EXPECT_EQ(item(e.go_to)->isEnabled(), e.enabled) << e.go_to;
            EXPECT_EQ(item(e.go_to)->isChecked(), e.checked) << e.go_to;
        }
    }
    // Checking MPD_5 while the states are shown must not count as the user choosing it, which
    // would send the document a command.
    EXPECT_TRUE(doc.take_actions().empty());
}

TEST_F(ChildWindow, ActivationShowsThatDocumentsToolbar)
{
    doc.mode = toolbar_editor;
    doc.states = {button_up, button_up, button_up, button_up, button_down};
    open();
    auto other_doc = std::make_unique<recording_sett>();
    other_doc->mode = toolbar_wizard;
    other_doc->states = {button_disabled, button_up, button_up};
    // A new window brings up its own toolbar at once, replacing the editor's.
    TfrChild other(main, std::move(other_doc), registry);
    EXPECT_TRUE(shown("TBR_zestaw_0"));
    // Called by hand, as nothing in the test activates a window.
    child->FormActivate();
    EXPECT_TRUE(shown("TBR_zestaw_1"));
    EXPECT_FALSE(shown("TBR_zestaw_0"));
    other.FormActivate();
    EXPECT_TRUE(shown("TBR_zestaw_0"));
    // The buttons must show the other document's states again, and not just the right toolbar.
    EXPECT_FALSE(button("TB0_0")->isEnabled());
}

TEST_F(ChildWindow, FirstWindowEnablesTheDocumentMenusAndTheLastDisablesThemAndHidesTheToolbars)
{
    std::vector<std::string> destroyed;
    doc.destroyed_log = &destroyed;
    doc.mode = toolbar_editor;
    open();
    auto second = std::make_unique<TfrChild>(main, std::make_unique<recording_sett>(), registry);
    // The second window adds no call: the menus are switched on when the number of windows rises
    // from none to one.
    EXPECT_EQ(main.menu_calls, std::vector<bool>{true});
    second.reset();
    EXPECT_EQ(main.menu_calls, std::vector<bool>{true});
    // The window owns its document, so doc is gone after this line and must not be used. The log
    // it writes to on destruction is a local of the test and outlives it.
    child.reset();
    EXPECT_EQ(destroyed, std::vector<std::string>{"destroyed"});
    EXPECT_EQ(main.menu_calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(shown("TBR_zestaw_0"));
    EXPECT_FALSE(shown("TBR_zestaw_1"));
}

TEST_F(ChildWindow, ClosePromptsOnlyForUnsavedDocumentsAndKeepsTheWindowUnlessTheUserLetsGo)
{
    struct {
        const char* what;
        bool modified;
        int answer;       // the user's answer to the prompt (none asked when unmodified)
        // A failed save counts as a refusal: after "yes" with save_works false, one save has been
        // tried and the window stays open.
        bool save_works;
        bool closes;
        int saves;
    } cases[] = {
        {"unmodified", false, 0, true, true, 0},
        {"cancel", true, platform::modal_cancel, true, false, 0},
        {"no", true, platform::modal_no, true, true, 0},
        {"yes", true, platform::modal_yes, true, true, 1},
        {"yes, save written nothing", true, platform::modal_yes, false, false, 1},
    };
    open();
    for (auto& c : cases) {
        doc.modified = c.modified;
        main.saves = 0;
        main.save_answer = c.save_works;
        ui->message_log.clear();
        // An answer of 0 marks a case in which no prompt may appear, so none is prepared.
        if (c.answer)
            ui->answer_message(c.answer);
        EXPECT_EQ(close_box(), c.closes) << c.what;
        EXPECT_EQ(main.saves, c.saves) << c.what;
        ASSERT_EQ(ui->message_log.size(), c.modified ? 1u : 0u) << c.what;
        if (c.modified) {
            EXPECT_EQ(ui->message_log[0].text, "Save changes to file?");
            EXPECT_EQ(ui->message_log[0].caption, "K316 v1.00");
            EXPECT_EQ(ui->message_log[0].buttons, platform::message_buttons::yes_no_cancel);
            EXPECT_EQ(ui->message_log[0].icon, platform::message_icon::warning);
        }
    }
}

TEST_F(ChildWindow, PopupDialogsCloseTheModelsPopupUnlessTheyLeftAnAnswer)
{
    open();
    constexpr int never_answered = 5;   // no operation of the document answers it
    struct {
        const char* what;
        // An empty script stands for a user who just closes the dialog with its close box.
        std::function<void(test_dialog&)> user;
        int popup_code;
        std::vector<std::string> actions;
    } cases[] = {
        {"close box", nullptr, answer_nothing, {"run_command 255"}},
        {"finished with 7", [](test_dialog& d) { d.dispatch_answer(answer_popup_rebuild, {}); }, answer_popup_rebuild, {}},
        {"OK without an answer", [](test_dialog& d) { d.dispatch_answer(never_answered, {}); }, answer_nothing,
         {"run_command 255"}},
    };
    for (auto& c : cases) {
        // show_popup() returns only after the dialog has closed, so the script that plays the user
        // must be in place beforehand.
        test_dialog::script = c.user;
        doc.take();
        // A dialog that finishes with a pop-up code hands it back and sends nothing. One that
        // closes without such a code returns answer_nothing, and command 255 closes the pop-up in
        // the model.
        EXPECT_EQ(child->show_popup(popup_new_value), c.popup_code) << c.what;
        EXPECT_EQ(doc.take_actions(), c.actions) << c.what;
    }
    // The script is static and would otherwise still drive the dialogs of later tests.
    test_dialog::script = nullptr;
}

TEST_F(ChildWindow, PopupIdWithoutADialogIsReportedAndOpensNothing)
{
    registry.clear();
    open();
    child->show_popup(popup_new_user);
    // popup_last is 63, so this asks for 64, one past the range.
    child->show_popup(popup_last + 1);
    ASSERT_EQ(ui->message_log.size(), 2u);
    EXPECT_EQ(ui->message_log[0].text, "numer: 60\nnie ma takiego POPupu");
    EXPECT_EQ(ui->message_log[1].text, "numer: 64\nnie ma takiego POPupu");
    // The model's pop-up 60 is closed; 64 is no pop-up of the model.
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"run_command 255"});
}

TEST_F(ChildWindow, ScreenPictureGoesToTheGroupAndDrawsItsFrames)
{
    doc.mode = toolbar_editor;
    doc.sections = {22};
    // The reply to the go-to command says that the structure changed, so the screen has to be
    // built again from the new sections.
    doc.replies = {answer_structure};
    doc.item(0x16000104).caption = "A. Boiler";
    QString error;
    std::vector<std::string> destroyed;
    doc.destroyed_log = &destroyed;
    recording_sett* log = &doc;
    // The document gains section 32 only when the command for group 5 arrives. The width check
    // below therefore also proves that the group was entered before the picture was drawn.
    log->on_call = [log](const std::string& call) {
        if (call == "run_command " + std::to_string(go_to_group_command(5)))
            log->sections = {22, 32};
    };
    // The flag in the target tells a dialog (true) from a group (false). The document is handed
    // over and is already destroyed when the call returns.
    QImage picture = screen_picture(std::move(owned_doc), {false, 5}, registry, error);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(destroyed.size(), 1u);
    EXPECT_GE(picture.width(), 662 + 100);   // frame 32 stands at 662
    // The bottom right corner is taken as background; enough differing pixels in the top left 300
    // x 200 show that frame 22 was really painted.
    QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    int drawn = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            drawn += picture.pixel(x, y) != background;
    EXPECT_GT(drawn, 100);

    EXPECT_TRUE(screen_picture(std::make_unique<recording_sett>(), {true, popup_configurator}, registry, error).width() > 0);
    // Without a registered frame the result is a null picture and a text in error, here for pop-up
    // 57.
    frame_registry empty;
    EXPECT_TRUE(screen_picture(std::make_unique<recording_sett>(), {true, popup_configurator}, empty, error).isNull());
    EXPECT_EQ(error, "dialog 57 has no frame");

    auto editor = std::make_unique<recording_sett>();
    editor->mode = toolbar_editor;
    recording_sett* sent = editor.get();
    // Collected outside the document, because the document and its own log are gone once
    // screen_picture() returns.
    std::vector<std::string> actions;
    sent->on_call = [&](const std::string& call) {
        if (recording_sett::is_action(call))
            actions.push_back(call);
    };
    EXPECT_TRUE(screen_picture(std::move(editor), {false, 0}, registry, error).isNull());
    EXPECT_EQ(error, "group 0 has no \"Go to\" command in the editor");
    // Group 0 has to be turned down before any action reaches the document.
    EXPECT_TRUE(actions.empty());
}

TEST_F(ChildWindow, AFrameThatFitsTheWindowSizesItsWindowInTheDocumentAreaAtOnceOrWhenRestored)
{
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    doc.sections = {22};
    open();
    // As the main window puts a document window into its area.
    QMdiSubWindow* sub = area.addSubWindow(child.get());
    sub->resize(sub->sizeHint());
    sub->show();
    // What the subwindow adds around its content, kept so that the later sizes can be checked for
    // the window and its content alike.
    const QSize frame_and_title = sub->size() - child->size();
    EXPECT_EQ(sub->size(), QSize(560, 474));

    // Frame 33 fits the window (200 x 100): a normal window takes it at once.
    doc.sections = {33};
    child->rebuild_screen();
    EXPECT_EQ(child->size(), QSize(200, 100));
    EXPECT_EQ(sub->size(), QSize(200, 100) + frame_and_title);

    // A maximized window keeps its size and takes the frame's once it is restored.
    doc.sections = {22};
    child->rebuild_screen();
    // 600 x 500 is what Qt would restore by itself, so the 200 x 100 found after showNormal() must
    // come from the rebuilt screen.
    sub->resize(600, 500);
    sub->showMaximized();
    doc.sections = {33};
    child->rebuild_screen();
    EXPECT_TRUE(sub->isMaximized());
    sub->showNormal();
    EXPECT_EQ(child->size(), QSize(200, 100));
    // The subwindow is now the Qt parent of the window and would delete it along with area at the
    // end of the test, while child still owns it. Resetting child first leaves a single delete.
    child.reset();
}

