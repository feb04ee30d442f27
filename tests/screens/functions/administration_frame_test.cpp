// The administration screen (frame 56) on the recording document: its refresh order, the users' rows
// built anew at each refresh under the header strip, what a click on a right or a name sends and when
// the frame reacts; and on the real model: rights 6 to 9 together, linked commands, the new-user button
// with its dialog and the removal of a user.
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <cstring>

#include "model/document/sett_qr7.h"
#include "platform/check_list_box.h"
#include "platform/components.h"
#include "screens/functions/tfr_sekcja_56.h"
#include "screens/functions/tfr_sekcja_6x.h"
#include "shell/binding/component_names.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t users_host = 0x38000007;
constexpr std::uint32_t name_item(int row) { return item_id{0x38, std::uint8_t(row), 0, 7}; }
constexpr std::uint32_t right_item(int row, int r) { return item_id{0x38, std::uint8_t(row), std::uint8_t(r), 7}; }
constexpr std::uint32_t command_item(int command) { return item_id{0x38, 0, std::uint8_t(command), 3}; }

constexpr std::uint8_t shown_enabled = item_shown | item_enabled;

class AdministrationFrame : public screen_fixture {
protected:
    AdministrationFrame()
    {
        registry.add<Tfr_sekcja_56>();
        doc.sections = {56};
    }

    Tfr_sekcja_56* frame_56() { return frame<Tfr_sekcja_56>(56); }
    QWidget* host() { return platform::find_component_as<QWidget>(frame_56(), "hh_38000007h"); }
    platform::check_list_box* header()
    {
        return platform::find_component_as<platform::check_list_box>(frame_56(), "cl_38010107c");
    }
    platform::check_list_box* row(int k)
    {
        return platform::find_component_as<platform::check_list_box>(
            host(), QString::fromStdString("cc_38" + names::hex2(unsigned(k)) + "0007c"));
    }
    platform::label* link(int k)
    {
        return platform::find_component_as<platform::label>(
            host(), QString::fromStdString("bb_38" + names::hex2(unsigned(k)) + "0007b"));
    }

    // `users` rows: user k is named "User k"; right r is enabled unless r is 3, and checked for r = k.
    void users(int count)
    {
        doc.item(users_host).layout = {std::uint8_t(count)};
        for (int k = 1; k <= count; ++k) {
            doc.item(name_item(k)).caption = "User " + std::to_string(k);
            for (int r = 1; r <= 9; ++r)
                doc.item(right_item(k, r)) = {
                    .caption = std::to_string(r),
                    .flags = std::uint8_t((r == 3 ? item_shown : shown_enabled) | (r == k ? item_checked : 0))};
        }
    }

    // A click on right `r` (1-based) of a row's check list.
    static void click_right(platform::check_list_box* list, int r)
    {
        const QPoint at = list->item_rect(r - 1).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list, &press);
    }
};

std::vector<bool> checks(const platform::check_list_box& list)
{
    std::vector<bool> on;
    for (int i = 0; i < list.item_count(); ++i) on.push_back(list.checked(i));
    return on;
}

}  // namespace

TEST_F(AdministrationFrame, RefreshesInItsOrderAndBuildsARowOfRightsAndALinkPerUser)
{
    users(2);
    open();
    std::vector<std::string> expected = {"38000001"};
    for (int i = 1; i <= 9; ++i) expected.push_back(recording_sett::hex(command_item(i)));
    for (const char* id : {"38000004", "38000005", "38000006", "38000008", "38000007"}) expected.push_back(id);
    for (int k = 1; k <= 2; ++k) {
        for (int r = 1; r <= 9; ++r) expected.push_back(recording_sett::hex(right_item(k, r)));
        expected.push_back(recording_sett::hex(name_item(k)));
    }
    EXPECT_EQ(doc.take_queries(), expected);
    EXPECT_EQ(frame_56()->geometry(), QRect(0, 0, 768, 507));

    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(row(k), nullptr);
        ASSERT_NE(link(k), nullptr);
        EXPECT_EQ(row(k)->geometry(), QRect(159, 26 + 24 * (k - 1), 260, 24));
        EXPECT_EQ(link(k)->pos(), QPoint(17, 31 + 24 * (k - 1)));
        EXPECT_EQ(link(k)->caption(), QString("User %1").arg(k));
        EXPECT_TRUE(link(k)->isVisibleTo(frame_56()));
        ASSERT_EQ(row(k)->item_count(), 9);
        for (int r = 1; r <= 9; ++r) {
            EXPECT_EQ(row(k)->checked(r - 1), r == k) << r;
            EXPECT_EQ(row(k)->item_enabled(r - 1), r != 3) << r;
        }
    }
    // The header strip numbers the rights with user 1's captions, as text without boxes.
    ASSERT_EQ(header()->item_count(), 9);
    EXPECT_TRUE(header()->isVisibleTo(frame_56()));
    EXPECT_EQ(header()->item_text(8), "9");
    EXPECT_TRUE(header()->is_header(0) && header()->is_header(8));
}

TEST_F(AdministrationFrame, RowsAreMadeAnewAtEachRefreshAndTheHeaderShowsOnlyOverUsers)
{
    users(2);
    open();
    const struct {
        const char* what;
        int users;
        std::uint8_t host_flags;
    } layouts[] = {{"25 users", 25, shown_enabled}, {"none", 0, shown_enabled}, {"host hidden", 2, 0}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        QPointer<platform::check_list_box> before = row(1);
        users(layout.users);
        doc.item(users_host).flags = layout.host_flags;
        frame_56()->refresh_frame();
        run_event_loop();
        EXPECT_TRUE(before.isNull());
        const int made = layout.host_flags ? layout.users : 0;
        int lists = 0;
        for (QObject* component : platform::owned_components(host()))
            lists += qobject_cast<platform::check_list_box*>(component) != nullptr;
        EXPECT_EQ(lists, made);
        EXPECT_EQ(header()->isVisibleTo(frame_56()), made != 0);
        if (made == 25) EXPECT_EQ(row(25)->y(), 602);
    }
}

TEST_F(AdministrationFrame, ARightSendsItsPressAndTheRefreshWaitsUntilTheClickHasReturned)
{
    users(3);
    open();
    child->show();
    run_event_loop();
    doc.take();

    // A disabled right sends nothing and keeps its mark.
    click_right(row(2), 3);
    EXPECT_TRUE(doc.take_actions().empty());
    EXPECT_FALSE(row(2)->checked(2));

    // Answer 1: the click's own check mark is the model's; nothing is rebuilt.
    doc.replies = {answer_value_changed};
    QPointer<platform::check_list_box> clicked = row(2);
    click_right(clicked, 5);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"press_item 38020507"});
    run_event_loop();
    ASSERT_FALSE(clicked.isNull());
    EXPECT_TRUE(clicked->checked(4));

    // Answer 0: the row shows the model's rights again.
    click_right(clicked, 1);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"press_item 38020107"});
    EXPECT_FALSE(clicked->checked(0));

    // Answer 2 (right 6 with 7 to 9): the rows are rebuilt once the click has been handled.
    doc.replies = {answer_items_changed};
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("press_item", 0) == 0)
            for (int r = 6; r <= 9; ++r) doc.item(right_item(2, r)).flags |= item_checked;
    };
    click_right(clicked, 6);
    EXPECT_FALSE(clicked.isNull());
    run_event_loop();
    EXPECT_TRUE(clicked.isNull());
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(checks(*row(2)), (std::vector<bool>{false, true, false, false, false, true, true, true, true}));
}

TEST_F(AdministrationFrame, ANameAsksAboutItsUserAndTheAnswerWaitsUntilTheClickHasReturned)
{
    users(2);
    open();
    doc.take();
    doc.replies = {answer_question, answer_items_changed};
    doc.answers = {"Remove", "Name and password"};
    ui->answer_menu(0);
    QPointer<platform::label> clicked = link(2);
    clicked->on_mouse_down(*clicked, {Qt::RightButton, 2, 2});
    const std::vector<std::string> actions = doc.take_actions();
    EXPECT_EQ(actions, (std::vector<std::string>{"click_item 38020007 secondary", "run_command 128"}));
    EXPECT_FALSE(clicked.isNull());
    run_event_loop();
    EXPECT_TRUE(clicked.isNull());
    EXPECT_NE(link(2), nullptr);
}

TEST_F(AdministrationFrame, ButtonsAndCommandsReactAtOnce)
{
    users(1);
    open();
    doc.take();
    doc.replies = {answer_items_changed};
    auto* command = platform::find_component_as<platform::check_box>(frame_56(), "cc_38000803c");
    ASSERT_NE(command, nullptr);
    QPointer<platform::check_list_box> before = row(1);
    command->on_click(*command);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"press_item 38000803"});
    run_event_loop();
    EXPECT_TRUE(before.isNull());   // the frame was refreshed, its rows with it
    EXPECT_NE(row(1), nullptr);
}

// The real model: users put into new settings, shown on the administration screen.
class AdministrationRealModel : public screen_fixture {
protected:
    AdministrationRealModel()
    {
        select_device_language(1);
        set_message_presenter([this](const std::string& text, int) {
            messages.push_back(text);
            return true;
        });
        registry.add<Tfr_sekcja_56>();
        registry.add<Tfr_sekcja_60>();
        auto document = new_settings(settings_type_metric);
        auto& d = static_cast<sett_qr7&>(*document);
        const char* const names[] = {"Olga", "Bob"};
        for (std::size_t slot = 0; slot < std::size(names); ++slot)
            std::memcpy(d.users.users[slot].name.data(), names[slot], std::strlen(names[slot]));
        d.users.admin_settings[1 + 6] = 1;   // commands 6 and 7 protected
        d.users.admin_settings[1 + 7] = 1;
        d.read_trees();
        d.reset_undo();
        document->run_command(command_wizard_finish);
        document->run_command(go_to_group_command(11));
        child = std::make_unique<TfrChild>(main, std::move(document), registry);
        child->show();
        run_event_loop();
    }
    ~AdministrationRealModel() override { set_message_presenter({}); }

    sett_qr7& model() { return static_cast<sett_qr7&>(child->document()); }
    Tfr_sekcja_56* frame_56() { return frame<Tfr_sekcja_56>(56); }
    platform::check_list_box* row(int k)
    {
        return platform::find_component_as<platform::check_list_box>(
            frame_56()->findChild<QWidget*>("hh_38000007h"),
            QString::fromStdString("cc_38" + names::hex2(unsigned(k)) + "0007c"));
    }
    platform::check_box* command(int i)
    {
        return platform::find_component_as<platform::check_box>(
            frame_56(), QString::fromStdString("cc_38000" + std::to_string(i) + "03c"));
    }
    void click_right(int k, int r)
    {
        platform::check_list_box* list = row(k);
        ASSERT_NE(list, nullptr);
        const QPoint at = list->item_rect(r - 1).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list, &press);
        run_event_loop();
    }

    std::vector<std::string> messages;
};

TEST_F(AdministrationRealModel, RightSixTakesSevenToNineAndProtectingACommandEnablesItsRight)
{
    // Row 1 is Bob (the rows follow the names). Right 7 is enabled while Bob lacks right 6.
    ASSERT_NE(row(2), nullptr);
    EXPECT_TRUE(row(1)->item_enabled(6));
    EXPECT_FALSE(row(1)->item_enabled(7));   // command 8 not protected
    click_right(1, 6);
    EXPECT_EQ(model().users.users[1].rights, 0x1E0u);
    EXPECT_TRUE(row(1)->checked(5));
    EXPECT_TRUE(row(1)->checked(6));
    EXPECT_FALSE(row(1)->item_enabled(6));   // part of right 6 now

    // Protecting the screen settings also protects the main settings; right 8 becomes changeable for Olga.
    command(8)->on_click(*command(8));
    run_event_loop();
    EXPECT_TRUE(command(8)->isChecked());
    EXPECT_TRUE(row(2)->item_enabled(7));
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdministrationRealModel, ANewUserOpensItsPopupAndARemovedUserLeavesTheRows)
{
    auto* add = platform::find_component_as<platform::button>(frame_56(), "gg_38000008g");
    ASSERT_NE(add, nullptr);
    // The new-user dialog opens; its close box closes the model's pop-up.
    int shown = 0;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<dialog_frame*>(QApplication::activeModalWidget())) {
            shown = dialog->popup_id();
            dialog->close();
        }
    });
    add->on_click(*add);
    EXPECT_EQ(shown, popup_new_user);
    EXPECT_TRUE(ui->message_log.empty());
    EXPECT_EQ(model().popups.count(), 0);

    ui->answer_menu(0);   // Remove
    auto* olga = platform::find_component_as<platform::label>(frame_56()->findChild<QWidget*>("hh_38000007h"),
                                                              "bb_38020007b");
    ASSERT_NE(olga, nullptr);
    EXPECT_EQ(olga->caption(), "Olga");
    olga->on_mouse_down(*olga, {Qt::RightButton, 2, 2});
    run_event_loop();
    EXPECT_EQ(messages, (std::vector<std::string>{"Do you want to remove this user?", "The user has been removed."}));
    EXPECT_EQ(model().users.users[0].name[0], 0);
    EXPECT_NE(row(1), nullptr);
    EXPECT_EQ(row(2), nullptr);
    EXPECT_TRUE(child->document().is_modified());
}
