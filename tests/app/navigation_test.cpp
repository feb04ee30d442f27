// Toolbar buttons and "Go to" items reach the active document through menu_klik.
#include "shell_session.h"

#include "platform/menus.h"
#include "screens/measurement/tfr_sekcja_42.h"
#include "screens/screen_frames.h"
#include "shell/child/tfr_child.h"
#include "app/main_window_link.h"
#include "app/program_icon.h"
#include "shell/resources/embedded_files.h"
#include "tests/screens/measurement/shown_inputs.h"
#include "tests/screens/random/saved_bytes.h"
#include "tests/support/user_gestures.h"

#include <QDir>
#include <QMenu>

namespace {

using Navigation = shell_session;

// Walks one open document through a row of presses and compares its whole command list after each
// one, so both a missing command and an extra one fail at the press that caused it.
TEST_F(Navigation, ButtonsAndGoToItemsSendTheirCommandCodes)
{
    // The factory must be set before MPK_11 opens the document; otherwise the window gets an
    // unwrapped one and documents[0] does not exist.
    mark_documents();
    start();
    main->menu_klik(command_wizard_next);   // no document: nothing happens
    click("MPK_11");
    marked_document& document = *documents[0];
    struct press_case { const char* name; int code; };
    constexpr int none = -1;
    // The order matters, because each press starts from the group the previous one left. Numbers
    // from 4 up stand for the group three lower: TB1_6 gives group 3 and MPD_14 gives group 11.
    // TB1_14 then sends nothing, since group 11 is already current.
    const press_case presses[] = {
        {"TB0_0", none},   // back is disabled at the wizard's first step (the document only records commands)
        {"TB0_1", command_wizard_next}, {"TB0_2", command_wizard_finish}, {"TB1_0", command_undo},
        {"TB1_3", command_forward}, {"TB1_6", go_to_group_command(3)}, {"MPD_14", go_to_group_command(11)},
        {"MPD_14", none},   // the current group chosen again sends nothing
        {"TB1_14", none},
        {"TB1_4", go_to_group_command(1)},
    };
    std::vector<int> expected;
    for (const press_case& p : presses) {
        SCOPED_TRACE(p.name);
        if (QString(p.name).startsWith("MPD")) click(p.name);
        else main->component<platform::tool_button>(p.name)->click();
        // Only a press with a code extends the expected list; after a press marked none the list
        // must be exactly what it was.
        if (p.code != none) expected.push_back(p.code);
        EXPECT_EQ(document.commands, expected);
    }
    // The last press chose group 1, so its button and menu item are both marked and the pair for
    // group 11 is released.
    EXPECT_TRUE(main->component<platform::tool_button>("TB1_4")->is_down());
    EXPECT_FALSE(main->component<platform::tool_button>("TB1_14")->is_down());
    EXPECT_TRUE(main->component<platform::menu_item>("MPD_4")->isChecked());
    EXPECT_FALSE(main->component<platform::menu_item>("MPD_14")->isChecked());
    EXPECT_TRUE(script->message_log.empty());
}

TEST_F(Navigation, AComponentWhoseNameCarriesNoCommandSendsNothing)
{
    mark_documents();
    start();
    click("MPK_11");
    // Read as a byte, "TB0_" would have closed the top pop-up (-1 is 255) and "TB1_15" gone to no group.
    for (const char* name : {"TB0_", "TB0_x", "TB1_-1", "TB1_15", "MPD_255"}) {
        SCOPED_TRACE(name);
        platform::tool_button stray;
        stray.setObjectName(name);
        // Each name goes through all three handlers directly, since a button made here is
        // connected to none of them; the object name is all they can tell it by.
        main->TB0_X_Click(stray);
        main->TB1_0_3_Click(stray);
        main->MPD_TB_Click(stray);
    }
    EXPECT_TRUE(documents[0]->commands.empty());
}

TEST_F(Navigation, UnexpectedResultIsShownAndTheScreenStays)
{
    mark_documents();
    start();
    click("MPK_11");
    // The wrapper returns command_result from run_command, so the value comes back to menu_klik as
    // the document's answer and must appear in the message as co_robic = 5.
    constexpr int never_answered = 5;   // no command of the document answers it
    documents[0]->command_result = never_answered;
    main->menu_klik(command_wizard_next);
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].text, "frMain, menu_klik()\nco_robic = 5");
    EXPECT_EQ(script->message_log[0].caption, "K316 v1.00");
}

TEST_F(Navigation, WindowMenuListsTheDocumentWindowsAndActivatesOne)
{
    start();
    click("MPK_11");
    click("MPK_10");
    QMenu* menu = main->component<platform::menu_item>("MOO")->sub_menu();
    // Were entries added without removing the earlier ones, the second showing would leave more
    // than the three actions expected below.
    for (int shown = 0; shown < 2; ++shown) emit menu->aboutToShow();   // listed afresh each time
    QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);   // the separator and the two windows
    EXPECT_EQ(items[1]->text(), "K316 metric units");
    EXPECT_EQ(items[2]->text(), "K316 imperial units");
    // The window opened last is the active one, so its entry carries the check mark until the
    // other entry is triggered.
    EXPECT_TRUE(items[2]->isChecked());
    items[1]->trigger();
    EXPECT_EQ(main->active_child(), main->child_windows()[0]);

    // A caption is listed as it stands: an ampersand in a file name is no keyboard accelerator.
    main->child_windows()[0]->set_caption("R&D.set");
    emit menu->aboutToShow();
    // Qt derives iconText from the text by dropping single ampersands and turning a doubled one
    // into one. An unescaped "R&D.set" would therefore read "RD.set" here. The actions are fetched
    // again because the menu has just been relisted.
    EXPECT_EQ(menu->actions()[1]->iconText(), "R&D.set");
}

// Each editor button shows its own picture and, disabled, the grey one drawn for it; with
// K316_REVIEW_DIR set the main window is written there in the wizard and in the editor.
TEST_F(Navigation, EditorButtonsShowTheirPicturesAndTheirDisabledLook)
{
    // Both helpers convert to the same pixel format, because QImage equality also depends on the
    // format and not just on what is seen.
    auto png = [](const std::string& name) {
        const auto bytes = embedded_file("images/" + name + ".png");
        return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG")
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    auto look = [](platform::tool_button& b, QIcon::Mode mode) {
        return b.icon().pixmap(QSize(32, 32), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const frames_registered_for_test frames(register_screen_frames);
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    if (!review.isEmpty()) QApplication::setWindowIcon(program_icon());   // as the program shows it
    start();
    main->resize(1280, 800);
    main->show();
    click("MPK_11");
    if (!review.isEmpty()) main->grab().save(QDir(review).filePath("main_window_wizard.png"));
    // The answer has to be queued before the click, as the question is asked while the click is
    // still being handled.
    script->answer_message(platform::modal_yes);   // leave the wizard
    main->component<platform::tool_button>("TB0_2")->click();
    ASSERT_TRUE(main->component<QWidget>("TBR_zestaw_1")->isVisible());
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        // File names use two digits and component names do not: button TB1_3 is compared with
        // toolbar_03 and toolbar_03_off.
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        auto& button = *main->component<platform::tool_button>("TB1_" + QString::number(i));
        EXPECT_EQ(look(button, QIcon::Normal), png("toolbar_" + number));
        EXPECT_EQ(look(button, QIcon::Disabled), png("toolbar_" + number + "_off"));
    }
    if (!review.isEmpty()) {
        main->grab().save(QDir(review).filePath("main_window_editor.png"));
        main->component<QWidget>("TBR_zestaw_1")->grab().save(QDir(review).filePath("editor_toolbar.png"));
    }
}

TEST_F(Navigation, ACommandFirstSendsTheEntryTypedInADigitalInputsSubFrame)
{
    const frames_registered_for_test frames(register_measurement_frames);
    recording_sett* recorded = nullptr;
    // This factory drops the document the program made and puts a recording one in its place. The
    // raw pointer is taken before the move, and it is valid only while the window keeps the
    // document.
    TfrMain::set_child_factory([&](TfrMain& window, std::unique_ptr<sett>) -> document_window* {
        auto document = std::make_unique<recording_sett>();
        shown_inputs::fill(*document, {.rows = 0});
        recorded = document.get();
        return open_screen_document_window(window, std::move(document));
    });
    start();
    click("MPK_11");
    main->show();
    // Qt gives a widget keyboard focus only in the active window, so without this the setFocus
    // below would not make the edit box the focused one.
    QApplication::setActiveWindow(main.get());
    auto* child = dynamic_cast<TfrChild*>(main->active_child()->window());
    ASSERT_NE(child, nullptr);
    auto* inputs = dynamic_cast<Tfr_sekcja_42*>(child->frames().back());
    ASSERT_NE(inputs, nullptr);
    auto* edit = platform::find_component_as<platform::edit_box>(inputs->input_frames[0], "ee_2A000A07e");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("25");
    // Discards the calls recorded while the window was opening, so that only those caused by
    // menu_klik are compared.
    recorded->take();
    main->menu_klik(command_undo);
    // The order is the point: the typed text has to reach the document before the command runs, or
    // undo would act on a state without the entry. The item id 2A000A07 is the one in the edit
    // box's name.
    EXPECT_EQ(recorded->take_actions(), (std::vector<std::string>{"set_item_text 2A000A07 '25' 0 0", "run_command 0"}));
}

TEST_F(Navigation, GreyedLevelBoxOfAThresholdTakesClicksAndChangesNothing)
{
    const frames_registered_for_test frames(register_screen_frames);
    start();
    main->show();
    QApplication::setActiveWindow(main.get());
    click("MPK_001");   // the first typical settings
    click("MPD_6");     // Go to group 3
    auto* child = dynamic_cast<TfrChild*>(main->active_child()->window());
    ASSERT_NE(child, nullptr);
    // A QPointer turns null when its widget is destroyed, so the check after each gesture also
    // notices a box that was deleted by a rebuild of its frame.
    QPointer<QWidget> level;
    for (section_frame* frame : child->frames())
        if (!level) level = platform::find_component_as<platform::edit_box>(frame, "ee_27000304e");
    ASSERT_TRUE(level);
    ASSERT_FALSE(level->isEnabled());
    // The cast holds because this test sets no child factory, so the window has the program's own
    // document and not a marked_document wrapper.
    auto& document = static_cast<sett_qr7&>(child->document());
    const byte_list before = saved_bytes(document);
    for (gesture g : {gesture::left_click, gesture::right_click, gesture::double_click}) {
        perform(*level, g);
        // Events queued by the gesture must run before the check, or a deferred deletion of the
        // box would go unnoticed.
        platform::process_messages();
        ASSERT_TRUE(level) << gesture_name(g);
    }
    EXPECT_EQ(saved_bytes(document), before);
    EXPECT_TRUE(script->message_log.empty());
}

}
