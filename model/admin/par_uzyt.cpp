#include "model/admin/par_uzyt.h"

#include <algorithm>
#include <vector>

#include "model/admin/protected_commands.h"
#include "model/admin/popup6x.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"

namespace {

// The legend of protected command r in the report, at index r - 1: command 6 stands for all settings.
constexpr int legend_texts[protected_command_count] = {
    text_legend_archiving, text_legend_copy_files, text_legend_reset_min_max, text_legend_adjust_clock,
    text_legend_reset_totalisers, text_legend_all_settings, text_legend_threshold_settings,
    text_legend_screen_settings, text_legend_archiving_settings};

enum question_answer : std::uint8_t { answer_remove = 0, answer_name_and_password = 1 };

// The slot of the user shown in row `row` (1-based) of the list, or -1 for a row without a user.
int slot_of_row(const tree_context& doc, int row)
{
    const std::span<const std::uint8_t> order = doc.users_by_name();
    if (row < 1 || static_cast<std::size_t>(row) > order.size()) return -1;
    const int slot = order[static_cast<std::size_t>(row) - 1] - 1;
    return slot >= 0 && slot < user_slot_count ? slot : -1;
}

int first_free_slot(const users_area& users)
{
    for (int slot = 0; slot < user_slot_count; ++slot)
        if (users.users[slot].name[0] == 0) return slot;
    return -1;
}

// What the list item is asked: the column and, for the name and rights columns, the user of the row.
struct list_cell {
    std::uint8_t column;
    user_slot* user = nullptr;
    int slot = -1;
};

list_cell addressed_cell()
{
    tree_context& doc = *current_document;
    list_cell cell{doc.presentation_kind};
    cell.slot = slot_of_row(doc, doc.item_cell);
    if (cell.slot >= 0) cell.user = &doc.stored_users().users[cell.slot];
    return cell;
}

bool is_right_column(std::uint8_t column) { return column >= 1 && column <= protected_command_count; }

}  // namespace

Par_Uzyt::Par_Uzyt(Par_Czynn& commands) : Par_Poj(device_text(text_users_name)), commands_(commands) {}

void Par_Uzyt::fill()
{
    tree_context& doc = *current_document;
    const list_cell cell = addressed_cell();
    if (cell.column == new_user_column) {
        doc.caption = device_text(text_new_user);
        return;
    }
    if (doc.item_cell == 0) {
        doc.grid_layout.assign(1, static_cast<std::uint8_t>(doc.users_by_name().size()));
        return;
    }
    // A row or column without a user's cell is not shown.
    if (!cell.user || (cell.column != user_name_column && !is_right_column(cell.column))) {
        doc.item_flags = 0;
        doc.caption.clear();
        return;
    }
    if (cell.column == user_name_column) {
        doc.caption = name_of(*cell.user);
        return;
    }
    const int r = cell.column;
    if (cell.user->rights & right_bit(r)) doc.item_flags |= item_checked;
    // A right counts only for a protected command; rights 7 to 9 are part of right 6 while it is held.
    if (!commands_.is_protected(r) || (within_main_settings(r) && (cell.user->rights & right_bit(main_settings_right))))
        doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
    doc.caption = std::string(1, static_cast<char>('0' + r));
}

std::uint8_t Par_Uzyt::apply()
{
    tree_context& doc = *current_document;
    const list_cell cell = addressed_cell();
    if (cell.column == new_user_column) {
        const int slot = first_free_slot(doc.stored_users());
        if (slot < 0) {
            device_message_box(device_text(text_too_many_users), message_ok);
            return answer_nothing;
        }
        open_popup<popup6X>(password_mode_new_user, static_cast<std::uint8_t>(slot));
        return answer_nothing;
    }
    if (!cell.user) return answer_nothing;
    if (cell.column == user_name_column) {
        // Either mouse button asks what to do with the user.
        raise_question<cont_user>(static_cast<std::uint8_t>(cell.slot));
        return answer_nothing;
    }
    if (!is_right_column(cell.column)) return answer_nothing;
    std::uint32_t& rights = cell.user->rights;
    if (cell.column == main_settings_right) {
        if (rights & right_bit(main_settings_right))
            rights &= ~all_settings_rights;
        else
            rights |= all_settings_rights;
        return answer_items_changed;
    }
    rights ^= right_bit(cell.column);
    return answer_value_changed;
}

bool Par_Uzyt::report_line(std::string&)
{
    std::string* report = current_walk.report_text;
    if (!report) return false;
    tree_context& doc = *current_document;
    const std::string indent(std::min<int>(current_walk.report_indent + 2, report_indent_limit), ' ');
    // The protected commands in command order; the k-th of them has the number k in this report.
    std::vector<int> listed;
    for (int r = 1; r <= protected_command_count; ++r)
        if (commands_.is_protected(r)) listed.push_back(r);
    auto number = [](std::size_t k) { return static_cast<char>('1' + k); };

    *report += name();
    for (std::uint8_t user_number : doc.users_by_name()) {
        if (user_number < 1 || user_number > user_slot_count) continue;
        const user_slot& user = doc.stored_users().users[user_number - 1];
        *report += "\r\n" + indent + name_of(user) + " -> ";
        const char* separator = "";
        for (std::size_t k = 0; k < listed.size(); ++k) {
            if (!(user.rights & right_bit(listed[k]))) continue;
            *report += separator;
            *report += number(k);
            separator = ", ";
            // Right 6 includes the rights after it.
            if (listed[k] == main_settings_right) break;
        }
    }
    for (std::size_t k = 0; k < listed.size(); ++k) {
        std::string legend = device_text(legend_texts[listed[k] - 1]);
        std::replace(legend.begin(), legend.end(), '\n', ' ');
        *report += "\r\n" + indent + number(k) + " = " + legend;
    }
    return false;
}

cont_user::cont_user(std::uint8_t slot) : context(device_text(text_remove)), slot_(slot)
{
    if (current_document) current_document->option_list.push_back(device_text(text_name_password_answer));
}

std::uint8_t cont_user::answer(std::uint8_t index)
{
    if (slot_ >= user_slot_count) return answer_nothing;
    user_slot& user = current_document->stored_users().users[slot_];
    switch (index) {
    case answer_remove:
        if (user.name[0] == 0 || !device_message_box(device_text(text_remove_question), message_yes_no))
            return answer_nothing;
        user.name[0] = 0;
        device_message_box(device_text(text_removed), message_ok);
        return answer_items_changed;
    case answer_name_and_password:
        open_popup<popup6X>(password_mode_user, slot_);
        return answer_nothing;
    default:
        return answer_nothing;
    }
}
