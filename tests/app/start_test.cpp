// Program start: the language chooser, the configuration file and the main window's state after it.
#include "shell_session.h"

#include "platform/controls.h"
#include "platform/menus.h"
#include "app/config_file.h"

#include <QKeyEvent>
#include <QSettings>

namespace {

using ProgramStart = shell_session;

// Gives the Program/jezyk entry of the file, or -100 when the file or the entry is absent. No
// language has that number, so a comparison with a language also fails when nothing was written. A
// stored text that is not a number reads as 0, the same as Polish.
int stored_language_in_file(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("Program/jezyk", -100).toInt();
}

QString about_memo(QWidget& form) { return platform::find_component_as<platform::memo>(&form, "Memo4")->text(); }

// Expected texts come from the program's own text block by index: 0 is the about text, 2 the close
// prompt, 13 the caption of MPK and 60 that of MPK_11.
QString ui(int language, int index) { return QString::fromStdString(ui_text_block(language)[index]); }

TEST_F(ProgramStart, FirstStartWithoutConfigurationIsEnglishAndWritesTheFile)
{
    // The callback copies out what is needed of the start form, and the checks follow once start
    // has returned. The initial false values fail the test if the callback never ran.
    bool english_down = false, centred = false;
    QString memo;
    start([&](TFoprog& about) {
        english_down = find<platform::tool_button>(about, "TBjzk_EN")->is_down();
        centred = about.centre_on_screen;
        memo = about_memo(about);
    });
    EXPECT_TRUE(english_down);
    EXPECT_TRUE(centred);   // on the screen, not over the main window that is not shown yet
    // The memo gives its line breaks as \n while the text block has \r\n, so the expected text is
    // converted before comparing.
    EXPECT_EQ(memo, "K316 v1.00\n\n" + ui(language_english, 0).replace("\r\n", "\n"));
    EXPECT_EQ(stored_language_in_file(path("K316.cfg")), 1);
    EXPECT_EQ(current_language(), language_english);
    EXPECT_FALSE(platform::terminate_requested());
    // The main window: English menus, no document commands, the program's titles.
    EXPECT_EQ(main->component<QAction>("MPK")->text(), "File");
    EXPECT_EQ(main->component<QAction>("MPD_14")->text(), "Administrative data");
    EXPECT_EQ(main->component<platform::tool_button>("TB0_2")->text(), "COMPLETE");
    EXPECT_EQ(platform::hint_of(main->component<platform::tool_button>("TB1_4")), "Applications and process values");
    for (const char* name : {"MPK_02", "MPK_03", "MRS_01", "MPD", "MOO"}) EXPECT_FALSE(main->component<QAction>(name)->isEnabled()) << name;
    for (const char* name : {"MPK_001", "MPK_006", "MRS"}) EXPECT_FALSE(main->component<QAction>(name)->isVisible()) << name;
    EXPECT_EQ(main->windowTitle(), "K316");
    EXPECT_EQ(platform::application_title(), "K316 v1.00");
    // A missing configuration file is an ordinary first start and must not raise a message.
    EXPECT_EQ(script->message_log.size(), 0u);
}

TEST_F(ProgramStart, StoredLanguageChoosesTheButtonAndOutOfRangeGivesEnglish)
{
    struct language_case { const char* stored; int language; const char* button; };
    // 9 and -1 are numbers outside the languages, and x is no number at all. The x row matters
    // because a plain conversion would turn it into 0 and choose Polish; English shows that a
    // failed conversion is told apart from a stored 0.
    const language_case cases[] = {
        {"3", language_german, "TBjzk_DE"}, {"0", language_polish, "TBjzk_PL"}, {"5", language_portuguese, "TBjzk_PT"},
        {"9", language_english, "TBjzk_EN"}, {"-1", language_english, "TBjzk_EN"}, {"x", language_english, "TBjzk_EN"},
    };
    for (const language_case& c : cases) {
        SCOPED_TRACE(c.stored);
        write_file("K316.cfg", QByteArray("[Program]\njezyk=") + c.stored + "\n");
        bool down = false;
        start([&](TFoprog& about) { down = find<platform::tool_button>(about, c.button)->is_down(); });
        EXPECT_TRUE(down);
        EXPECT_EQ(current_language(), c.language);
        EXPECT_EQ(main->component<QAction>("MPK")->text(), ui(c.language, 13));
        // The language in force is written back, so a refused value does not survive the start: 9
        // in the file becomes 1.
        EXPECT_EQ(stored_language_in_file(path("K316.cfg")), c.language);
        main.reset();
    }
}

TEST_F(ProgramStart, GermanStartSwitchedToPolishAtOnce)
{
    write_file("K316.cfg", "[Program]\njezyk=3\n");
    QString german_memo, polish_memo;
    // -1 is no language, so the later comparison with 0 cannot pass on the initial value.
    int stored_after_click = -1;
    start([&](TFoprog& about) {
        german_memo = about_memo(about);
        find<platform::tool_button>(about, "TBjzk_PL")->click();
        polish_memo = about_memo(about);
        // Read inside the callback, right after the click: choosing a language stores it at once,
        // without waiting for the form to be confirmed.
        stored_after_click = stored_language_in_file(path("K316.cfg"));
        EXPECT_FALSE(find<platform::tool_button>(about, "TBjzk_DE")->is_down());
    });
    // Only the end is compared, because the memo begins with the program's title and version.
    EXPECT_TRUE(german_memo.endsWith(ui(language_german, 0).replace("\r\n", "\n")));
    EXPECT_TRUE(polish_memo.endsWith(ui(language_polish, 0).replace("\r\n", "\n")));
    EXPECT_EQ(stored_after_click, 0);
    EXPECT_EQ(current_language(), language_polish);
    // The main window must follow the language chosen on the form, not the German one the file
    // held when the program started.
    EXPECT_EQ(main->component<QAction>("MPK_11")->text(), ui(language_polish, 60));
    EXPECT_EQ(main->close_prompt, ui_text_block(language_polish)[2]);
}

TEST_F(ProgramStart, ClosingTheStartFormWithItsCloseBoxEndsTheProgram)
{
    start([](TFoprog& about) { about.close(); });
    EXPECT_TRUE(platform::terminate_requested());
    EXPECT_TRUE(main->child_windows().empty());
    EXPECT_EQ(stored_language_in_file(path("K316.cfg")), 1);   // written with the language shown
    EXPECT_EQ(platform::run_message_loop(), 0);                  // the loop does not run
}

TEST_F(ProgramStart, EscapeLeavesTheStartFormOpenAndEnterPressesTheFocusedButton)
{
    bool open_after_escape = false;
    start([&](TFoprog& about) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&about, &escape);
        // Noted before Enter is sent, since Enter is expected to close the form and would hide
        // what Escape did.
        open_after_escape = about.isVisible();
        auto* ok = find<QPushButton>(about, "Button1");
        ok->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(ok, &enter);
        if (about.isVisible()) about.set_modal_result(platform::modal_abort);   // Enter pressed nothing
    });
    EXPECT_TRUE(open_after_escape);
    EXPECT_FALSE(platform::terminate_requested());
}

// Keys reach the forms wherever the focus is: the memo holds it after a click into the about text.
TEST_F(ProgramStart, EnterPressesOkOnBothFormsAndEscapeClosesOnlyTheAboutBox)
{
    struct key_case { const char* name; bool about_box; int key; bool closes; };
    const key_case cases[] = {
        {"start form, Enter", false, Qt::Key_Return, true},
        {"start form, keypad Enter", false, Qt::Key_Enter, true},
        {"start form, Escape", false, Qt::Key_Escape, false},
        {"about box, Enter", true, Qt::Key_Return, true},
        {"about box, Escape", true, Qt::Key_Escape, true},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        int result = -1;
        // One routine serves both forms. It sends the key to the memo, not to the form or the
        // button, so the form has to pick up a key that arrives at a child control.
        auto press = [&](TFoprog& form) {
            auto* memo = find<platform::memo>(form, "Memo4");
            memo->setFocus();
            const auto modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QKeyEvent key(QEvent::KeyPress, c.key, modifiers, c.key == Qt::Key_Escape ? "\x1b" : "\r");
            QApplication::sendEvent(memo, &key);
            // Both values are taken before the click below, which would change them. In the start
            // form's Escape row closed stays false, and the click then ends the form so that the
            // round can finish.
            closed = !form.isVisible();
            result = form.modal_result();
            if (form.isVisible()) find<QPushButton>(form, "Button1")->click();
        };
        if (c.about_box) {
            start();
            // The answer to the about box has to be in place before the menu item is triggered,
            // because the trigger opens the box.
            on_next_modal([&](QWidget& form) { press(*dynamic_cast<TFoprog*>(&form)); });
            main->component<platform::menu_item>("MPC_00")->trigger();
        } else {
            start(press);
        }
        EXPECT_EQ(closed, c.closes);
        if (c.closes) EXPECT_EQ(result, platform::modal_ok);   // its only button: Escape presses it too
        EXPECT_FALSE(platform::terminate_requested());
        main.reset();
    }
}

TEST_F(ProgramStart, UnwritableConfigurationIsReportedOnceAndTheChoiceHolds)
{
    // A directory in the file's place cannot be written, whoever runs the test.
    ASSERT_TRUE(QDir(directory.path()).mkdir("K316.cfg"));
    start([](TFoprog& about) { find<platform::tool_button>(about, "TBjzk_FR")->click(); });
    // An assertion that stops the test, as the next line reads the first entry of the log.
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].icon, platform::message_icon::error);
    EXPECT_FALSE(platform::terminate_requested());
    EXPECT_EQ(current_language(), language_french);
    EXPECT_EQ(main->component<QAction>("MPK")->text(), ui(language_french, 13));

    // The about box of the Help menu cannot read the choice back from the file: it keeps the language
    // in force and does not report the same error again.
    on_next_modal([](QWidget& form) { find<QPushButton>(form, "Button1")->click(); });
    main->component<platform::menu_item>("MPC_00")->trigger();
    // Still the one message from the start, although a second form has been opened and confirmed
    // in between.
    EXPECT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(current_language(), language_french);
    EXPECT_EQ(main->component<QAction>("MPK")->text(), ui(language_french, 13));
}

}
