// The document window of the screens inside the real main window, with the real model.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/menus.h"
#include "app/main_window_link.h"
#include "screens/screen_frames.h"
#include "shell/child/tfr_child.h"
#include "tests/app/shell_session.h"

namespace {

class ScreenWindows : public shell_session {
protected:
    TfrChild* active()
    {
        document_window* child = main->active_child();
        return child ? qobject_cast<TfrChild*>(child->window()) : nullptr;
    }
    bool shown(const char* name) { return !main->component<QWidget>(name)->isHidden(); }
    platform::tool_button* button(const QString& name) { return main->component<platform::tool_button>(name); }
};

}  // namespace

TEST_F(ScreenWindows, NewSettingsOpenInTheDocumentWindowWithTheWizardToolbar)
{
    start();
    click("MPK_11");
    platform::process_messages();
    ASSERT_NE(active(), nullptr);
    EXPECT_TRUE(main->component<platform::menu_item>("MPK_02")->isEnabled());
    EXPECT_TRUE(shown("TBR_zestaw_0"));
    EXPECT_FALSE(shown("TBR_zestaw_1"));
    EXPECT_FALSE(main->component<platform::menu_item>("MPD")->isEnabled());
}

TEST_F(ScreenWindows, ClosingTheLastDocumentWindowDisablesTheDocumentCommands)
{
    start();
    click("MPK_11");
    ASSERT_NE(active(), nullptr);
    script->answer_message(platform::modal_no);   // should the document count as changed
    main->document_area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->active_child(), nullptr);
    EXPECT_FALSE(main->component<platform::menu_item>("MPK_02")->isEnabled());
    EXPECT_FALSE(shown("TBR_zestaw_0"));
    EXPECT_FALSE(shown("TBR_zestaw_1"));
}

TEST_F(ScreenWindows, FinishingTheWizardAndGoingToAGroupFollowTheDocumentsNavigation)
{
    start();
    click("MPK_11");
    platform::process_messages();
    ASSERT_NE(active(), nullptr);
    script->answer_message(platform::modal_yes);   // should the model ask before leaving the wizard
    button("TB0_2")->click();
    ASSERT_TRUE(shown("TBR_zestaw_1"));
    EXPECT_FALSE(shown("TBR_zestaw_0"));
    EXPECT_TRUE(main->component<platform::menu_item>("MPD")->isEnabled());
    auto current_group = [&] {
        int group = 0, down = 0;
        for (int n = command_first_group; n <= command_last_group; ++n)
            if (button(QString("TB1_%1").arg(n))->is_down()) {
                ++down;
                group = n;
                EXPECT_TRUE(main->component<platform::menu_item>(QString("MPD_%1").arg(n))->isChecked()) << n;
            }
        EXPECT_EQ(down, 1);
        return group;
    };
    const int first = current_group();
    // Relay outputs or archives: the buttons are numbered by their commands.
    const int relay_outputs = go_to_group_command(5), archives = go_to_group_command(6);
    const int target = first == relay_outputs ? archives : relay_outputs;
    ASSERT_TRUE(button(QString("TB1_%1").arg(target))->isEnabled());
    button(QString("TB1_%1").arg(target))->click();
    EXPECT_EQ(current_group(), target);
    EXPECT_FALSE(main->component<platform::menu_item>(QString("MPD_%1").arg(first))->isChecked());
}

TEST_F(ScreenWindows, ADocumentWindowRestoredFromMaximizedHasItsNormalSize)
{
    start();
    main->show();
    click("MPK_11");
    platform::process_messages();
    QMdiSubWindow* sub = main->document_area()->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    sub->showNormal();
    EXPECT_EQ(sub->size(), QSize(560, 474));
}


// A window restored to the size its screen asked for, larger than the document area, stays where the
// user can reach its title bar and borders: inside the area.
TEST_F(ScreenWindows, ARestoredWindowLargerThanTheDocumentAreaStaysInsideIt)
{
    const frames_registered_for_test frames(register_screen_frames);
    start();
    main->resize(900, 650);
    main->show();
    click("MPK_11");
    platform::process_messages();
    TfrChild* child = active();
    ASSERT_NE(child, nullptr);
    for (int step = 0; step < 2; ++step)   // other settings, whose frame is wider than the area
        child->document().run_command(command_wizard_next);
    child->rebuild_screen();
    platform::process_messages();
    QMdiSubWindow* sub = main->document_area()->currentSubWindow();
    ASSERT_TRUE(sub->isMaximized());
    sub->showNormal();
    platform::process_messages();
    const QRect area = main->document_area()->viewport()->rect();
    EXPECT_GT(child->sizeHint().width(), area.width());
    EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                                << sub->width() << "x" << sub->height() << " in " << area.width()
                                                << "x" << area.height();
}
