// New metric settings in the editor at the administration screen (screen group 11), driven through sett as
// frame 56 drives them, with users put straight into the users area.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "model/admin/par_madm.h"
#include "model/admin/popup6x.h"
#include "model/document/sett_qr7.h"
#include "model/sett_fields_media_admin.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/shown_item.h"

namespace admin_test {

constexpr std::uint32_t admin_item(int field, int instance = 0, int cell = 0)
{
    return item_id{56, std::uint8_t(cell), std::uint8_t(instance), std::uint8_t(field)};
}
// The name of the user in row `row` (a link), and right r of that user (an item of the row's check list).
constexpr std::uint32_t name_item(int row) { return admin_item(admin_field::users, 0, row); }
constexpr std::uint32_t right_item(int row, int r) { return admin_item(admin_field::users, r, row); }

// The users area's administration settings: log-out, password length, then commands 1 to 9.
constexpr std::size_t command_byte(int r) { return 1 + std::size_t(r); }

struct admin_fixture : ::testing::Test {
    capturing_presenter presenter;
    std::unique_ptr<sett> s = new_settings(settings_type_metric);

    sett_qr7& doc() { return *static_cast<sett_qr7*>(s.get()); }
    users_area& users() { return doc().users; }

    admin_fixture()
    {
        s->run_command(command_wizard_finish);
        s->run_command(go_to_group_command(group_administration));
    }

    // Puts a user into `slot` (the name in display characters) and reads the document again, as if it
    // came from a file: nothing to undo.
    void put_user(int slot, const std::string& name, std::uint32_t rights = 0)
    {
        user_slot& user = users().users[std::size_t(slot)];
        user.name = {};
        std::memcpy(user.name.data(), name.data(), std::min(name.size(), user.name.size()));
        user.rights = rights;
        reopen();
    }
    // The administration settings as given, read into the tree.
    void put_admin_settings(const std::array<std::uint8_t, admin_settings_size>& bytes)
    {
        users().admin_settings = bytes;
        reopen();
    }
    void reopen()
    {
        doc().read_trees();
        doc().reset_undo();
    }

    shown_item show(std::uint32_t item) { return show_item(*s, item); }
    std::uint8_t flags(std::uint32_t item) { return show(item).flags; }
    std::uint32_t rights_of(int slot) { return users().users[std::size_t(slot)].rights; }
    bool is_protected(int r) { return flags(admin_item(admin_field::command, r)) & item_checked; }
    popup6X* open_popup() { return dynamic_cast<popup6X*>(doc().popups.top()); }
};

}  // namespace admin_test
