// The administration menu's own settings: the protected commands with the rule that ties commands 6 to 9,
// the log-out time and the password length, where they lie in the users block, and their undo steps.
#include "tests/model/admin/admin_fixture.h"

#include <functional>
#include <set>

#include "model/file/users_block.h"

namespace admin_test {
namespace {

using AdminMenu = admin_fixture;

TEST_F(AdminMenu, NewSettingsShowTheMenuWithNothingProtectedAndNoUsers)
{
    EXPECT_EQ(users().admin_settings, (std::array<std::uint8_t, admin_settings_size>{}));
    EXPECT_TRUE(std::all_of(users().users.begin(), users().users.end(), [](const user_slot& u) { return u.name[0] == 0; }));

    EXPECT_EQ(show(admin_item(admin_field::command, 3)).caption, "3. Resetting min,max");
    EXPECT_EQ(show(admin_item(admin_field::command, 9)).caption, "9. Archiving settings");
    for (int r = 1; r <= 9; ++r) EXPECT_FALSE(is_protected(r)) << r;
    const shown_item log_out = show(admin_item(admin_field::log_out));
    EXPECT_EQ(log_out.caption, "Log out after");
    EXPECT_EQ(log_out.options, (string_list{"3 mins", "5 mins", "10 mins", "30 secs"}));
    EXPECT_EQ(log_out.chosen, 0);
    const shown_item length = show(admin_item(admin_field::password_length));
    EXPECT_EQ(length.caption, "Min pass length");
    EXPECT_EQ(length.options, (string_list{"3 digs", "4 digs", "5 digs"}));
    EXPECT_EQ(show(admin_item(admin_field::admin_password)).caption, "CHANGE THE ADMIN PASSWORD");
    EXPECT_EQ(show(admin_item(admin_field::new_user)).caption, "ADD A NEW USER");
    show(admin_item(admin_field::users));
    EXPECT_EQ(s->get_grid_layout(), byte_list{0});

    // Help texts: a command's own (command 4 has none), the users list's and the log-out time's.
    EXPECT_EQ(s->get_item_hint(admin_item(admin_field::command, 2)), "Copy and remove files from the internal memory.");
    EXPECT_EQ(s->get_item_hint(admin_item(admin_field::command, 4)), "");
    EXPECT_EQ(s->get_item_hint(admin_item(admin_field::users)),
              "Define users and grant them their respective entitlements.");
    EXPECT_EQ(s->get_item_hint(admin_item(admin_field::log_out)),
              "Idle time, after which the user is automatically logged out.");
}

// Each edit rewrites its byte of the administration settings at once, reaches the saved file's users
// block, and is one undo step.
TEST_F(AdminMenu, AnEditWritesItsByteAtOnceIntoTheFileAndIsOneUndoStep)
{
    struct edit_case {
        const char* what;
        std::function<int(sett&)> edit;
        std::size_t byte;
        std::uint8_t value;
        int answer;
    };
    const edit_case cases[] = {
        {"log out after 30 secs", [](sett& d) { return d.choose_option(admin_item(admin_field::log_out), 3); }, 0, 3,
         answer_value_changed},
        {"passwords of 5 digits",
         [](sett& d) { return d.choose_option(admin_item(admin_field::password_length), 2); }, 1,
         2, answer_value_changed},
        {"copying files protected", [](sett& d) { return d.press_item(admin_item(admin_field::command, 2)); },
         command_byte(2), 1, answer_items_changed},
    };
    constexpr std::size_t admin_settings_in_file = 10 + 1 + 1 + 2 + 2 + 381;   // version, NUL, check, N, checksum
    for (const edit_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.edit(*s), c.answer);
        EXPECT_EQ(users().admin_settings[c.byte], c.value);
        EXPECT_TRUE(s->is_modified());
        const byte_list file = s->save_file();
        EXPECT_EQ(file[admin_settings_in_file + c.byte], c.value);
        EXPECT_EQ(s->run_command(command_undo), answer_structure);
        EXPECT_EQ(users().admin_settings[c.byte], 0);
        EXPECT_EQ(s->run_command(command_undo), answer_nothing);   // one step only
        s->run_command(command_redo);
        EXPECT_EQ(users().admin_settings[c.byte], c.value);
        s->run_command(command_undo);
    }
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(AdminMenu, CommandSixGoesWithSevenToNineAndProtectingThoseProtectsSix)
{
    struct link_case {
        const char* what;
        std::set<int> protected_before;
        int pressed;
        std::set<int> protected_after;
    };
    const link_case cases[] = {
        {"screen settings protect the main settings", {}, 8, {6, 8}},
        {"main settings protect all three", {}, 6, {6, 7, 8, 9}},
        {"main settings unprotect all three", {6, 7, 8, 9}, 6, {}},
        {"main settings unprotect threshold settings given alone", {2, 6, 7}, 6, {2}},
        {"unprotecting threshold settings changes nothing else", {6, 7, 9}, 7, {6, 9}},
        {"a command before six stands alone", {5}, 5, {}},
    };
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::uint8_t, admin_settings_size> bytes{};
        for (int r : c.protected_before) bytes[command_byte(r)] = 1;
        put_admin_settings(bytes);
        EXPECT_EQ(s->press_item(admin_item(admin_field::command, c.pressed)), answer_items_changed);
        std::set<int> shown, stored;
        for (int r = 1; r <= 9; ++r) {
            if (is_protected(r)) shown.insert(r);
            if (users().admin_settings[command_byte(r)]) stored.insert(r);
        }
        EXPECT_EQ(shown, c.protected_after);
        EXPECT_EQ(stored, c.protected_after);
    }
}

// Command bytes other than 0 and 1 in a file protect their commands, and such a command can be
// unprotected; an option byte past its list shows no option until one is chosen.
TEST_F(AdminMenu, OddBytesFromAFileReadAsProtectedAndCanBeChanged)
{
    std::array<std::uint8_t, admin_settings_size> bytes{};
    bytes[0] = 9;
    bytes[command_byte(1)] = 2;
    bytes[command_byte(4)] = 255;
    put_admin_settings(bytes);
    EXPECT_TRUE(is_protected(1));
    EXPECT_TRUE(is_protected(4));
    EXPECT_FALSE(is_protected(2));
    EXPECT_EQ(users().admin_settings, bytes);   // read, not rewritten
    EXPECT_EQ(s->press_item(admin_item(admin_field::command, 4)), answer_items_changed);
    EXPECT_FALSE(is_protected(4));
    EXPECT_EQ(users().admin_settings[command_byte(4)], 0);
    EXPECT_EQ(users().admin_settings[command_byte(1)], 1);

    EXPECT_EQ(show(admin_item(admin_field::log_out)).chosen, 255);
    EXPECT_EQ(s->choose_option(admin_item(admin_field::log_out), 1), answer_value_changed);
    EXPECT_EQ(users().admin_settings[0], 1);
}

}  // namespace
}  // namespace admin_test
