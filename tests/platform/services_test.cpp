/*
 * Checks the application services: message boxes, file dialogs, popup menus, guarded handlers,
 * termination and the program directory. Most tests install scripted_services, queue answers, call
 * the public functions and then read the logged requests. The last tests call the services from
 * make_qt_services directly, where a zero timer queued beforehand operates the dialog from inside
 * its own event loop. The application title and the terminate request are shared by the tests, so
 * the fixture sets the first and the termination test clears the second.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/scripted_services.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

// Sets the title anew before each test, since the message box tests expect it as the caption.
struct ServicesTest : ::testing::Test {
    void SetUp() override
    {
        test_app();
        set_application_title("K316 v1.00");
    }
};

TEST_F(ServicesTest, MessageBoxesCarryTheTitleAndTheAnswersComeFromTheScript)
{
    const scripted_services::installation script;
    // Answers are used up in the order they were queued: show_message takes modal_ok, the first
    // question modal_no. The second question finds none, gets modal_cancel and is counted in
    // unscripted.
    script->answer_message(modal_ok);
    script->answer_message(modal_no);
    show_message("The selected file is empty.\nSelect the correct settings file.");
    EXPECT_EQ(ask_yes_no_cancel("Save changes to file?"), modal_no);
    EXPECT_EQ(ask_yes_no_cancel("Save changes to file?"), modal_cancel);   // nothing scripted

    ASSERT_EQ(script->message_log.size(), 3u);
    const message_request& plain = script->message_log[0];
    EXPECT_EQ(plain.text, "The selected file is empty.\nSelect the correct settings file.");
    EXPECT_EQ(plain.caption, "K316 v1.00");
    EXPECT_EQ(plain.buttons, message_buttons::ok);
    const message_request& question = script->message_log[1];
    EXPECT_EQ(question.caption, "K316 v1.00");
    EXPECT_EQ(question.buttons, message_buttons::yes_no_cancel);
    EXPECT_EQ(question.icon, message_icon::warning);
    EXPECT_EQ(script->unscripted, 1);
}

TEST_F(ServicesTest, TheTitleIsNoDisplayNameThatTheWindowSystemAppendsToEveryCaption)
{
    // On X11 a display name set for the application is appended to every window's caption ("K316 -
    // K316 v1.00" for the main window); the title belongs to the message boxes only.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(application_title(), "K316 v1.00");
}

TEST_F(ServicesTest, ClassLibraryFiltersBecomeQtNameFilters)
{
    // Descriptions and patterns alternate between bars. A description that already shows its
    // pattern stays as it is; otherwise the pattern is added in brackets, with semicolons turned
    // into spaces, so "Text files|*.txt;*.csv" becomes "Text files (*.txt *.csv)".
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Settings file (*.set)|*.set|Plik ustawie\u0144 (*.ust)|*.ust",
         {"Settings file (*.set)", QString::fromUtf8("Plik ustawie\u0144 (*.ust)")}},
        {"(*.txt)|*.txt", {"(*.txt)"}},
        {"Text files|*.txt;*.csv|All|*.*", {"Text files (*.txt *.csv)", "All (*.*)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(to_qt_name_filters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

TEST_F(ServicesTest, FileDialogsPassTheFilterAndIndexAndAddTheDefaultExtension)
{
    const scripted_services::installation script;
    file_dialog dialog;
    dialog.save = true;
    dialog.filter = "Settings file (*.set)|*.set";
    dialog.filter_index = 1;
    dialog.default_ext = "set";
    dialog.initial_dir = "/opt/k316/";
    // The first answer has no extension and gets ".set". The second keeps its own ".SET", though
    // it differs from the default in case, and also hands back filter index 3. The third is a
    // cancel.
    script->answer_file("/tmp/plant");
    script->answer_file("/tmp/plant.v2/a.SET", 3);
    script->cancel_file();

    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.file_name, "/tmp/plant.set");
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.file_name, "/tmp/plant.v2/a.SET");
    EXPECT_EQ(dialog.filter_index, 3);
    // A cancelled dialog returns false and leaves the file name of the previous run in place.
    EXPECT_FALSE(dialog.execute());
    EXPECT_EQ(dialog.file_name, "/tmp/plant.v2/a.SET");

    ASSERT_EQ(script->file_log.size(), 3u);
    EXPECT_TRUE(script->file_log[0].save);
    EXPECT_EQ(script->file_log[0].filter, "Settings file (*.set)|*.set");
    EXPECT_EQ(script->file_log[0].initial_dir, "/opt/k316/");
    // The index chosen in the second run is what the third request starts from, so the dialog
    // object carries it from one run to the next.
    EXPECT_EQ(script->file_log[2].filter_index, 3);
}

TEST_F(ServicesTest, APopupMenuRunsTheChosenItemsHandler)
{
    const scripted_services::installation script;
    int chosen = -1;
    popup_menu menu;
    // The items share one handler and differ in the index passed to it, which popup also returns.
    for (int i = 0; i < 3; ++i)
        menu.add_item(QString("menu%1").arg(i), QString("answer %1").arg(i),
                      [&](popup_menu&, int index) { chosen = index; });
    script->answer_menu(2);
    EXPECT_EQ(menu.popup(QPoint(10, 10)), 2);
    EXPECT_EQ(chosen, 2);
    // Reset, so that a handler run by the dismissed menu would show up as a changed value.
    chosen = -1;
    EXPECT_EQ(menu.popup(QPoint(10, 10)), -1);   // dismissed
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(script->menu_log[0].items, (QStringList{"answer 0", "answer 1", "answer 2"}));
}

TEST_F(ServicesTest, GuardedHandlersShowTheirErrors)
{
    const scripted_services::installation script;
    // run_guarded returns true when the handler ends normally and false when it throws. A thrown
    // int carries no text, so its box is empty, but it is still logged as the second message.
    EXPECT_TRUE(run_guarded([] {}));
    EXPECT_FALSE(run_guarded([] { throw std::runtime_error("Cannot open file \"x.set\"."); }));
    EXPECT_FALSE(run_guarded([] { throw 1; }));
    ASSERT_EQ(script->message_log.size(), 2u);
    EXPECT_EQ(script->message_log[0].text, "Cannot open file \"x.set\".");
    EXPECT_EQ(script->message_log[0].caption, "K316 v1.00");
    EXPECT_EQ(script->message_log[0].icon, message_icon::error);
    EXPECT_EQ(script->message_log[1].text, "");
}

TEST_F(ServicesTest, AnExceptionEscapingAnEventStopsAtTheApplication)
{
    const scripted_services::installation script;
    // The exception has to be caught on its way out of sendEvent by the guarded_application that
    // test_app() created; Qt does not support exceptions passing through its event dispatch. The
    // sender sees false, and the text arrives as a message box.
    struct throwing : QObject {
        bool event(QEvent*) override { throw std::runtime_error("List index out of bounds (3)"); }
    } receiver;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].text, "List index out of bounds (3)");
}

TEST_F(ServicesTest, TerminateBeforeTheLoopStartsEndsItAtOnce)
{
    // Qt ignores an exit call made before its loop starts, so the request has to be remembered for
    // run_message_loop to return at once.
    request_terminate();
    EXPECT_TRUE(terminate_requested());
    EXPECT_EQ(run_message_loop(), 0);   // returns without running
    // The request stays set after the loop has ended; without clearing it the next loop would
    // return before its timer could fire.
    clear_terminate_request();

    // Asked while the loop runs: the loop ends.
    QTimer::singleShot(0, [] { request_terminate(); });
    EXPECT_EQ(run_message_loop(), 0);
    EXPECT_TRUE(terminate_requested());
    clear_terminate_request();

    // A missing final slash is added, so a file name can be appended directly.
    set_program_directory("/tmp/k316-test");
    EXPECT_EQ(program_directory(), "/tmp/k316-test/");
    set_program_directory(QString());
    EXPECT_TRUE(program_directory().endsWith(u'/'));
}

}  // namespace

namespace {

// The real dialogs, answered by a key press once they are up.
TEST_F(ServicesTest, TheRealMessageBoxAndMenuAnswerWithModalResults)
{
    const auto real = make_qt_services();
    // Has to be called before the blocking dialog call: the zero timer waits in the queue and
    // fires once the dialog runs its own event loop.
    auto press_when_up = [](Qt::Key key) {
        QTimer::singleShot(0, [key] {
            // A message box is found as the modal widget, a menu as the popup widget, so the
            // helper serves both.
            QWidget* up = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::activePopupWidget();
            ASSERT_NE(up, nullptr);
            QTest::keyClick(up, key);
        });
    };
    message_request question;
    question.text = "Save changes to file?";
    question.buttons = message_buttons::yes_no_cancel;
    const struct {
        Qt::Key key;
        message_buttons buttons;
        int answer;
    } cases[] = {
        {Qt::Key_Escape, message_buttons::yes_no_cancel, modal_cancel},
        {Qt::Key_Y, message_buttons::yes_no_cancel, modal_yes},
        {Qt::Key_N, message_buttons::yes_no, modal_no},
        {Qt::Key_Return, message_buttons::ok, modal_ok},
    };
    for (const auto& c : cases) {
        question.buttons = c.buttons;
        press_when_up(c.key);
        EXPECT_EQ(real->message_box(question), c.answer) << static_cast<int>(c.key);
    }

    press_when_up(Qt::Key_Escape);
    // Escape dismisses the menu, which is reported as -1, the same value the scripted menu gives.
    EXPECT_EQ(real->popup_menu({{"Yes", "No"}, QPoint(20, 20)}), -1);
    // The first Down highlights "Yes", the second moves to "No", and Return picks it, giving index
    // 1.
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_EQ(real->popup_menu({{"Yes", "No"}, QPoint(20, 20)}), 1);
}

// The window system writes the program file's name into an empty caption ("k316", cut to "..." in a
// narrow box); a device message box must show none.
TEST_F(ServicesTest, TheRealMessageBoxShowsAnEmptyCaptionAsNone)
{
    const auto real = make_qt_services();
    for (const QString caption : {QString(), QStringLiteral("K316 v1.00")}) {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            QWidget* up = QApplication::activeModalWidget();
            ASSERT_NE(up, nullptr);
            // Read from the native window rather than the widget, since this is the title handed
            // to the window system.
            shown = up->windowHandle()->title();
            QTest::keyClick(up, Qt::Key_Return);
        });
        message_request request;
        request.text = "Bad file format";
        request.caption = caption;
        real->message_box(request);
        if (caption.isEmpty()) {
            // For an empty caption the native title must hold blanks only: not empty, or the
            // program's name would be filled in, but with nothing visible.
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, caption);
        }
    }
}

TEST_F(ServicesTest, TheRealFileDialogStartsAtTheFilterOfTheIndex)
{
    const auto real = make_qt_services();
    QTemporaryDir dir;
    file_request request;
    request.save = true;
    request.filter = "Settings file (*.set)|*.set|Fichier des param\u00E8tres (*.par)|*.par|Einstellungsdatei (*.ein)|*.ein";
    // The index counts from 1, so 2 means the second filter, "*.par".
    request.filter_index = 2;
    request.default_ext = "par";
    request.initial_dir = dir.path();
    QString shown_filter;
    QTimer::singleShot(0, [&] {
        // The cast gives access to the filter and file functions, and is null if another kind of
        // dialog is up.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown_filter = dialog->selectedNameFilter();
        // The list counts from 0, so at(2) is the third filter, which comes back as filter_index
        // 3.
        dialog->selectNameFilter(dialog->nameFilters().at(2));
        dialog->selectFile(dir.filePath("plant"));
        // Called by name because QFileDialog declares accept() as protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const file_answer answer = real->file_dialog(request);
    EXPECT_EQ(shown_filter, QString::fromUtf8("Fichier des param\u00E8tres (*.par)"));
    ASSERT_TRUE(answer.accepted);
    EXPECT_EQ(answer.filter_index, 3);
    // Compares just the beginning, leaving open which extension follows the name.
    EXPECT_TRUE(answer.file_name.startsWith(dir.filePath("plant"))) << answer.file_name.toStdString();
}

}  // namespace
