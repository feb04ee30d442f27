// The user and password dialogs on the real model, opened from the administration and communication
// screens as the user opens them: what they show, a typed name shown as the model keeps it, password
// boxes that hide what is typed, a confirm that stores and closes, a refusal that keeps the dialog open,
// and a cancel (Escape or the close box) that stores nothing.
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <functional>

#include "model/communication/ethernet_port.h"
#include "model/document/sett_qr7.h"
#include "platform/controls.h"
#include "screens/functions/tfr_sekcja_54.h"
#include "screens/functions/tfr_sekcja_56.h"
#include "screens/functions/tfr_sekcja_6x.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr int communication_group = 8, administration_group = 11;

class PasswordDialogs : public screen_fixture {
protected:
    PasswordDialogs()
    {
        select_device_language(1);
        set_message_presenter([this](const std::string& text, int) {
            messages.push_back(text);
            return true;
        });
        registry.add<Tfr_sekcja_54>();
        registry.add<Tfr_sekcja_56>();
        registry.add<Tfr_sekcja_60>();
        registry.add<Tfr_sekcja_61>();
        registry.add<Tfr_sekcja_62>();
        registry.add<Tfr_sekcja_63>();
    }
    ~PasswordDialogs() override { set_message_presenter({}); }

    // New settings with user Olga in slot 0 (password 4321), at the screen of `group`.
    void open_at(int group)
    {
        auto document = new_settings(settings_type_metric);
        auto& d = static_cast<sett_qr7&>(*document);
        std::memcpy(d.users.users[0].name.data(), "Olga", 4);
        d.users.users[0].password = 4321;
        d.read_trees();
        d.reset_undo();
        document->run_command(command_wizard_finish);
        document->run_command(go_to_group_command(group));
        child = std::make_unique<TfrChild>(main, std::move(document), registry);
        child->show();
        run_event_loop();
    }
    sett_qr7& model() { return static_cast<sett_qr7&>(child->document()); }

    // Presses `opener` (a button of the screen, or the name link of a user with its answer 1 given) with
    // `user` acting in the dialog once it is shown; a dialog still open then is closed with its close box.
    // Whether a dialog of `popup_id` was shown.
    bool run(int popup_id, const std::function<void()>& opener, const std::function<void(dialog_frame&)>& user)
    {
        bool shown = false;
        // The question menu of a user runs the event loop too: the user acts once the dialog is there.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QPointer dialog = qobject_cast<dialog_frame*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            EXPECT_EQ(dialog->popup_id(), popup_id);
            shown = true;
            user(*dialog);
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        watch.start(0);
        opener();
        run_event_loop();
        return shown;
    }
    void press(int section, const char* button)
    {
        auto* b = platform::find_component_as<platform::button>(frame(section), button);
        ASSERT_NE(b, nullptr);
        b->click();
    }
    std::function<void()> new_user() { return [this] { press(56, "gg_38000008g"); }; }
    std::function<void()> admin_password() { return [this] { press(56, "gg_38000006g"); }; }
    std::function<void()> website_password() { return [this] { press(54, "gg_36000026g"); }; }
    std::function<void()> olga()
    {
        return [this] {
            ui->answer_menu(1);   // Name and password
            auto* link = platform::find_component_as<platform::label>(
                frame(56)->findChild<QWidget*>("hh_38000007h"), "bb_38010007b");
            ASSERT_NE(link, nullptr);
            link->on_mouse_down(*link, {Qt::LeftButton, 2, 2});
        };
    }

    static platform::edit_box* box(dialog_frame& d, int field)
    {
        return platform::find_component_as<platform::edit_box>(
            &d, QString::asprintf("ee_%02X00000%de", d.popup_id(), field));
    }
    static platform::button* button(dialog_frame& d)
    {
        return platform::find_component_as<platform::button>(&d, QString::asprintf("gg_%02X000007g", d.popup_id()));
    }
    // Types into a box and leaves it, as the user does.
    static void type(dialog_frame& d, int field, const QString& text)
    {
        platform::edit_box* b = box(d, field);
        ASSERT_NE(b, nullptr);
        b->setText(text);
        b->on_exit(*b);
    }
    static void type_passwords(dialog_frame& d, const QString& password, const QString& repeat)
    {
        type(d, 4, password);
        type(d, 5, repeat);
    }

    std::vector<std::string> messages;
};

TEST_F(PasswordDialogs, ANewUserIsTypedConfirmedAndListed)
{
    open_at(administration_group);
    EXPECT_TRUE(run(popup_new_user, new_user(), [](dialog_frame& d) {
        EXPECT_EQ(d.windowTitle(), "NEW USER");
        EXPECT_EQ(button(d)->text(), "ADD ON");
        type(d, 3, "jan 2 kOWAL");
        EXPECT_EQ(box(d, 3)->text(), "Jankowal");
        type_passwords(d, "1234", "1234");
        EXPECT_EQ(box(d, 4)->displayText(), "****");
        button(d)->click();
        EXPECT_FALSE(d.isVisible());
    }));
    const user_slot& stored = model().users.users[1];
    EXPECT_EQ(name_of(stored), "Jankowal");
    EXPECT_EQ(stored.password, 1234u);
    EXPECT_EQ(stored.rights, 0u);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(model().popups.count(), 0);
    EXPECT_TRUE(child->document().is_modified());
    // The frame refreshed: the new user stands in its row.
    auto* row = platform::find_component_as<platform::label>(frame(56)->findChild<QWidget*>("hh_38000007h"),
                                                             "bb_38010007b");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->caption(), "Jankowal");
}

TEST_F(PasswordDialogs, AUsersDialogStartsWithTheNameAndARefusalKeepsItOpen)
{
    open_at(administration_group);
    EXPECT_TRUE(run(popup_user_password, olga(), [this](dialog_frame& d) {
        EXPECT_EQ(box(d, 3)->text(), "Olga");
        EXPECT_EQ(box(d, 4)->text(), "");
        type_passwords(d, "1203", "1203");
        button(d)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages, std::vector<std::string>{"Password may contain only digits from 1 to 9."});
        EXPECT_EQ(box(d, 4)->text(), "1203");
        type_passwords(d, "", "");
        button(d)->click();   // the unchanged name alone: stored without a message
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(model().users.users[0].password, 4321u);
    EXPECT_FALSE(child->document().is_modified());
}

TEST_F(PasswordDialogs, TheAdministratorAndWebsitePasswordsAreStoredFromTheirScreens)
{
    open_at(administration_group);
    EXPECT_TRUE(run(popup_admin_password, admin_password(), [](dialog_frame& d) {
        EXPECT_EQ(d.windowTitle(), "ADMIN PASSWORD");
        EXPECT_EQ(box(d, 3), nullptr);
        type_passwords(d, "24687", "24687");
        button(d)->click();
    }));
    EXPECT_EQ(model().users.admin_password, 24687u);

    model().run_command(go_to_group_command(communication_group));
    child->rebuild_screen();
    run_event_loop();
    EXPECT_TRUE(run(popup_website_password, website_password(), [](dialog_frame& d) {
        EXPECT_EQ(d.windowTitle(), "CHANGE THE WEBSITE PASSWORD");
        EXPECT_EQ(button(d)->text(), "OK");
        type_passwords(d, "975", "975");
        button(d)->click();
    }));
    EXPECT_EQ(model().groups.ethernet->website_password(), 975u);
    EXPECT_EQ(messages, std::vector<std::string>(2, "The password has been changed."));
    EXPECT_EQ(model().popups.count(), 0);
}

TEST_F(PasswordDialogs, EnterInABoxSendsItsTextAndConfirmsWithTheDefaultButton)
{
    const auto enter_in = [](dialog_frame& d, int field, const QString& text) {
        platform::edit_box* b = box(d, field);
        ASSERT_NE(b, nullptr);
        b->setFocus();
        b->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(b, &enter);
    };
    open_at(administration_group);
    EXPECT_TRUE(run(popup_admin_password, admin_password(), [&](dialog_frame& d) {
        EXPECT_TRUE(button(d)->isDefault());
        type(d, 4, "24687");
        enter_in(d, 5, "24687");
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(model().users.admin_password, 24687u);

    // A refused confirm keeps the dialog open with what was typed.
    EXPECT_TRUE(run(popup_new_user, new_user(), [&](dialog_frame& d) {
        type(d, 3, "Jan");
        type(d, 4, "1234");
        enter_in(d, 5, "1243");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(box(d, 5)->text(), "1243");
        enter_in(d, 5, "1234");
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(name_of(model().users.users[1]), "Jan");
    EXPECT_EQ(messages.size(), 2u);   // the refusal, then the administrator's password changed
    EXPECT_EQ(model().popups.count(), 0);
}

TEST_F(PasswordDialogs, EscapeAndTheCloseBoxStoreNothing)
{
    open_at(administration_group);
    const users_area before = model().users;
    const std::function<void(dialog_frame&)> ways[] = {
        [](dialog_frame& d) {
            type_passwords(d, "24687", "24687");
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(&d, &escape);
            EXPECT_FALSE(d.isVisible());
        },
        [](dialog_frame& d) {
            type_passwords(d, "24687", "24687");
            d.close();
        },
    };
    for (const auto& way : ways) {
        EXPECT_TRUE(run(popup_admin_password, admin_password(), way));
        EXPECT_EQ(model().popups.count(), 0);
    }
    EXPECT_EQ(model().users, before);
    EXPECT_FALSE(child->document().is_modified());
    EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

TEST_F(PasswordDialogs, ClosingTheDocumentWithTheDialogOpenStoresNothing)
{
    open_at(administration_group);
    EXPECT_TRUE(run(popup_admin_password, admin_password(), [this](dialog_frame& d) {
        type_passwords(d, "24687", "24687");
        child->close();
    }));
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(model().users.admin_password, 1u);   // as new settings have it
    EXPECT_EQ(model().popups.count(), 0);
}

}  // namespace
