#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "platform/components.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/scripted_services.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

struct FormsTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

// A dialog like the register picker: an edit, "Open settings" with OK and "Cancel" with Cancel.
struct picker {
    form dialog;
    edit_box* edit = create_component<edit_box>(&dialog, &dialog, "Edit1");
    button* open = create_component<button>(&dialog, &dialog, "Botworz");
    button* cancel = create_component<button>(&dialog, &dialog, "Banuluj");
    int open_clicks = 0;

    picker()
    {
        open->modal_result = modal_ok;
        cancel->modal_result = modal_cancel;
        open->move(0, 40);
        cancel->move(100, 40);
        open->on_click = [this](button&) { ++open_clicks; };
    }
};

TEST_F(FormsTest, ModalResultsOfButtonsCloseBoxAndEscape)
{
    struct modal_case {
        const char* what;
        std::function<void(picker&)> act;
        int result;
    };
    const modal_case cases[] = {
        {"OK button", [](picker& p) { QTest::mouseClick(p.open, Qt::LeftButton); }, modal_ok},
        {"Cancel button", [](picker& p) { QTest::mouseClick(p.cancel, Qt::LeftButton); }, modal_cancel},
        {"close box", [](picker& p) { p.dialog.close(); }, modal_cancel},
        {"Escape", [](picker& p) { QTest::keyClick(&p.dialog, Qt::Key_Escape); }, modal_cancel},
        {"Enter in the edit presses nothing",
         [](picker& p) {
             p.edit->setFocus();
             QTest::keyClick(p.edit, Qt::Key_Return);
             EXPECT_TRUE(p.dialog.isVisible());
             p.dialog.set_modal_result(7);
         },
         7},
    };
    for (const modal_case& c : cases) {
        picker p;
        QTimer::singleShot(0, &p.dialog, [&] {
            QApplication::setActiveWindow(&p.dialog);
            c.act(p);
        });
        EXPECT_EQ(p.dialog.show_modal(), c.result) << c.what;
        EXPECT_EQ(p.open_clicks, c.result == modal_ok ? 1 : 0) << c.what;
    }
}

TEST_F(FormsTest, EscapeNeedsACancelButtonAndEnterPressesTheFocusedButton)
{
    // A form like the start form: only an OK button, and a second button that is no Cancel.
    struct start_form {
        form dialog;
        button* ok = create_component<button>(&dialog, &dialog, "Button1");
        button* other = create_component<button>(&dialog, &dialog, "Button2");
        int other_clicks = 0;
        start_form()
        {
            ok->modal_result = modal_ok;
            other->move(100, 0);
            other->on_click = [this](button&) { ++other_clicks; };
        }
    };
    start_form f;
    QTimer::singleShot(0, &f.dialog, [&] {
        QApplication::setActiveWindow(&f.dialog);
        QTest::keyClick(&f.dialog, Qt::Key_Escape);
        EXPECT_TRUE(f.dialog.isVisible());   // no Cancel: Escape does nothing
        f.other->setFocus();
        QTest::keyClick(f.other, Qt::Key_Return);
        EXPECT_EQ(f.other_clicks, 1);
        EXPECT_TRUE(f.dialog.isVisible());
        f.ok->setFocus();
        QTest::keyClick(f.ok, Qt::Key_Return);
        if (f.dialog.isVisible())
            f.dialog.set_modal_result(modal_abort);
    });
    EXPECT_EQ(f.dialog.show_modal(), modal_ok);
}

TEST_F(FormsTest, ACloseWhoseHandlerFailsOrRefusesIsRefused)
{
    const scripted_services::installation script;
    main_form window;
    window.show();
    int asked = 0;
    window.on_close = [&](main_form&, close_action& action) {
        ++asked;
        if (asked == 1) throw std::runtime_error("Cannot create file \"/ro/a.set\".");
        if (asked == 2) action = close_action::none;
    };
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].text, "Cannot create file \"/ro/a.set\".");
    EXPECT_EQ(script->message_log[0].icon, message_icon::error);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 3);
}

TEST_F(FormsTest, AFailingClickHandlerShowsItsErrorAndKeepsTheDialogOpen)
{
    const scripted_services::installation script;
    picker p;
    p.open->on_click = [](button&) { throw 42; };
    QTimer::singleShot(0, &p.dialog, [&] {
        QTest::mouseClick(p.open, Qt::LeftButton);
        EXPECT_TRUE(p.dialog.isVisible());
        p.dialog.close();
    });
    EXPECT_EQ(p.dialog.show_modal(), modal_cancel);
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].text, "");   // not a std::exception: an empty message
}

}  // namespace

namespace {

TEST_F(FormsTest, AFormCentredOnTheScreenIgnoresWhereItsOwnerStands)
{
    QWidget owner;   // not shown yet, as the main window while the start form runs
    owner.setGeometry(0, 0, 843, 597);
    for (bool centred : {true, false}) {
        form dialog(&owner);
        dialog.centre_on_screen = centred;
        dialog.set_client_size(627, 367);
        QPoint centre;
        QTimer::singleShot(0, &dialog, [&] {
            centre = dialog.frameGeometry().center();
            dialog.close();
        });
        dialog.show_modal();
        const QPoint expected = centred ? dialog.screen()->availableGeometry().center() : owner.geometry().center();
        EXPECT_LE((centre - expected).manhattanLength(), 12) << centred;   // the window frame aside
    }
}

}  // namespace
