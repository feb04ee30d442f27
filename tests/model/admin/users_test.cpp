// The users list of the administration menu: its rows in name order, the rights of each user with the
// rule of right 6, the question about a user, the pop-ups it opens, and its lines in the text report.
#include "tests/model/admin/admin_fixture.h"

#include <vector>

namespace admin_test {
namespace {

using UsersList = admin_fixture;

std::vector<std::string> row_names(sett& s)
{
    std::uint8_t flags = 0;
    s.query_item(admin_item(admin_field::users), flags);
    const byte_list layout = s.get_grid_layout();
    std::vector<std::string> names;
    for (int row = 1; !layout.empty() && row <= layout[0]; ++row) names.push_back(s.query_item(name_item(row), flags));
    return names;
}

TEST_F(UsersList, RowsFollowTheNamesAndANewUserTakesTheLowestFreeSlot)
{
    put_user(3, "Zenon");
    put_user(0, "Adam");
    put_user(7, "Marta");
    put_user(8, std::string(10, 'W'));   // a name that fills its field, without a NUL
    EXPECT_EQ(row_names(*s), (std::vector<std::string>{"Adam", "Marta", std::string(10, 'W'), "Zenon"}));
    // A row past the users, and a column past the rights, show nothing and take nothing.
    for (std::uint32_t beyond : {name_item(5), right_item(5, 1), right_item(1, 10)}) {
        EXPECT_EQ(flags(beyond), 0) << std::hex << beyond;
        EXPECT_EQ(s->click_item(beyond, false), answer_nothing);
    }

    EXPECT_EQ(s->press_item(admin_item(admin_field::new_user)), popup_new_user);
    ASSERT_NE(open_popup(), nullptr);
    EXPECT_EQ(open_popup()->mode, password_mode_new_user);
    EXPECT_EQ(open_popup()->user_slot, 1);
    EXPECT_EQ(open_popup()->opening_item, admin_item(admin_field::new_user));
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(doc().popups.count(), 0);
    EXPECT_FALSE(s->is_modified());
}

TEST_F(UsersList, ATwentySixthUserIsRefused)
{
    for (int slot = 0; slot < user_slot_count; ++slot) put_user(slot, "User" + std::string(1, char('a' + slot)));
    EXPECT_EQ(s->press_item(admin_item(admin_field::new_user)), answer_nothing);
    EXPECT_EQ(presenter.texts, (std::vector<std::string>{"Only up to 25 users can be defined."}));
    EXPECT_EQ(doc().popups.count(), 0);
    EXPECT_FALSE(s->is_modified());
}

// Each right shows its mark, and can be changed only while its command is protected and, for rights 7 to
// 9, while the user does not hold right 6.
TEST_F(UsersList, ARightShowsItsMarkAndWhetherItCanBeChanged)
{
    std::array<std::uint8_t, admin_settings_size> bytes{};
    for (int r : {1, 6, 7, 8, 9}) bytes[command_byte(r)] = 1;
    put_admin_settings(bytes);
    put_user(0, "Ann", right_bit(3) | right_bit(7));
    put_user(1, "Ben", all_settings_rights);
    struct right_case {
        int row, right;
        bool checked, enabled;
    };
    const right_case cases[] = {
        {1, 1, false, true},  {1, 3, true, false},   // right 3 kept while its command is not protected
        {1, 6, false, true},  {1, 7, true, true},  {1, 8, false, true},
        {2, 6, true, true},   {2, 7, true, false}, {2, 9, true, false},  // part of right 6
    };
    for (const right_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.right));
        const shown_item shown = show(right_item(c.row, c.right));
        EXPECT_EQ(shown.caption, std::to_string(c.right));
        EXPECT_EQ(bool(shown.flags & item_checked), c.checked);
        EXPECT_EQ(bool(shown.flags & item_enabled), c.enabled);
    }
    EXPECT_EQ(show(name_item(2)).caption, "Ben");
}

TEST_F(UsersList, RightSixGrantsAndWithdrawsRightsSixToNineAndEachChangeIsAnUndoStep)
{
    // A right is changed only while its command is protected: its box is disabled otherwise.
    std::array<std::uint8_t, admin_settings_size> bytes{};
    for (int r = 1; r <= 9; ++r) bytes[command_byte(r)] = 1;
    put_admin_settings(bytes);
    put_user(4, "Eve", right_bit(7));
    EXPECT_EQ(s->press_item(right_item(1, 6)), answer_items_changed);
    EXPECT_EQ(rights_of(4), all_settings_rights);
    EXPECT_EQ(s->press_item(right_item(1, 6)), answer_items_changed);
    EXPECT_EQ(rights_of(4), 0u);   // right 7, given alone before, goes too
    EXPECT_EQ(s->press_item(right_item(1, 2)), answer_value_changed);
    EXPECT_EQ(rights_of(4), right_bit(2));
    EXPECT_TRUE(s->is_modified());
    const std::uint32_t undone[] = {0, all_settings_rights, right_bit(7)};
    for (std::uint32_t rights : undone) {
        EXPECT_EQ(s->run_command(command_undo), answer_structure);
        EXPECT_EQ(rights_of(4), rights);
    }
    EXPECT_FALSE(s->is_modified());
}

TEST_F(UsersList, ANameAsksWhetherToRemoveTheUserOrChangeTheNameAndPassword)
{
    put_user(2, "Olga");
    put_user(5, "Bob");
    for (bool secondary : {false, true}) {
        EXPECT_EQ(s->click_item(name_item(2), secondary), answer_question);
        EXPECT_EQ(s->get_answer_list(), (string_list{"Remove", "Name and password"}));
    }

    // Name and password: the pop-up of Olga's slot, opened by her name, starts with her name.
    EXPECT_EQ(s->run_command(answer_command(1)), popup_user_password);
    ASSERT_NE(open_popup(), nullptr);
    EXPECT_EQ(open_popup()->mode, password_mode_user);
    EXPECT_EQ(open_popup()->user_slot, 2);
    EXPECT_EQ(open_popup()->name, "Olga");
    EXPECT_EQ(open_popup()->opening_item, name_item(2));
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);

    // Remove, answered No: nothing changes.
    presenter.answer = false;
    s->click_item(name_item(2), true);
    EXPECT_EQ(s->run_command(answer_command(0)), answer_nothing);
    EXPECT_EQ(presenter.texts, (std::vector<std::string>{"Do you want to remove this user?"}));
    EXPECT_FALSE(s->is_modified());

    // Answered Yes: the name is emptied, the list shrinks, and undo brings the user back.
    presenter.answer = true;
    presenter.texts.clear();
    s->click_item(name_item(2), false);
    EXPECT_EQ(s->run_command(answer_command(0)), answer_items_changed);
    EXPECT_EQ(presenter.texts,
              (std::vector<std::string>{"Do you want to remove this user?", "The user has been removed."}));
    EXPECT_EQ(users().users[2].name[0], 0);
    EXPECT_EQ(row_names(*s), std::vector<std::string>{"Bob"});
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_EQ(row_names(*s), (std::vector<std::string>{"Bob", "Olga"}));
}

// A pop-up that finishes refreshes the frame when the users list opened it, and leaves nothing to do when
// the administrator password button did.
TEST_F(UsersList, AFinishedPopupOfTheListRefreshesTheFrame)
{
    struct finishing_popup final : popup {
        void fill(std::uint32_t) override {}
        void help(std::uint32_t) override {}
        std::uint8_t edit(std::uint32_t) override { return popup_finished; }
        std::uint8_t popup_id() override { return popup_new_user; }
    };
    put_user(0, "Ida");
    const std::pair<std::uint32_t, int> openers[] = {
        {admin_item(admin_field::new_user), answer_popup_refresh},
        {name_item(1), answer_popup_refresh},
        {admin_item(admin_field::admin_password), answer_popup_closed},
    };
    for (const auto& [opener, answer] : openers) {
        {
            const serving_scope serving(doc());
            ::open_popup<finishing_popup>()->opening_item = opener;
        }
        EXPECT_EQ(s->press_item(admin_item(7, 0, 0)), answer) << std::hex << opener;
        EXPECT_EQ(doc().popups.count(), 0);
    }
}

TEST_F(UsersList, TheAdministratorPasswordButtonOpensItsPopup)
{
    EXPECT_EQ(s->press_item(admin_item(admin_field::admin_password)), popup_admin_password);
    ASSERT_NE(open_popup(), nullptr);
    EXPECT_EQ(open_popup()->mode, password_mode_admin);
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    EXPECT_FALSE(s->is_modified());
}

// The administration part of the report: the protected commands, then each user in name order with the
// numbers of the listed commands whose right it holds (right 6 ends the list), the legend of those
// numbers, the log-out time and the password length.
TEST_F(UsersList, TheReportListsTheUsersRightsByTheNumbersOfTheProtectedCommands)
{
    const std::string no_users =
        "\r\nAdministrative data"
        "\r\n  Protected commands"
        "\r\n    Archiving commands -> No\r\n    Copy files -> No\r\n    Resetting min,max -> No"
        "\r\n    Adjusting clock -> No\r\n    Resetting totalisers -> No\r\n    Main settings -> No"
        "\r\n    Threshold settings -> No\r\n    Screen settings -> No\r\n    Archiving settings -> No"
        "\r\n  Users and entitlements"
        "\r\n  Log out after -> 3 mins"
        "\r\n  Min pass length -> 3 digs\r\n";
    std::string report = s->export_text();
    EXPECT_EQ(report.substr(report.size() - no_users.size()), no_users);

    std::array<std::uint8_t, admin_settings_size> bytes{3, 1};
    for (int r : {2, 6, 8}) bytes[command_byte(r)] = 1;
    put_admin_settings(bytes);
    put_user(0, "Bob", right_bit(2) | all_settings_rights);
    put_user(1, "Cy");
    put_user(2, "Al", right_bit(8) | right_bit(1));
    report = s->export_text();
    const std::string users =
        "\r\n  Users and entitlements"
        "\r\n    Al -> 3"
        "\r\n    Bob -> 1, 2"
        "\r\n    Cy -> "
        "\r\n    1 = Copy and remove files from the internal memory."
        "\r\n    2 = Changing all settings"
        "\r\n    3 = Configuring screens and changing display settings"
        "\r\n  Log out after -> 30 secs"
        "\r\n  Min pass length -> 4 digs\r\n";
    EXPECT_EQ(report.substr(report.size() - users.size()), users);
    EXPECT_NE(report.find("\r\n    Copy files -> Yes\r\n"), std::string::npos);
}

}  // namespace
}  // namespace admin_test
