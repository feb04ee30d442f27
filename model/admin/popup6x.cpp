#include "model/admin/popup6x.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/communication/ethernet_port.h"
#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/context.h"

namespace {

constexpr int name_too_alike = -1;            // the fixed Polish message below
constexpr char name_too_alike_message[] =
    "Podana nazwa nie r`o`zni si`e wystarczaj`aco od nazwy zaj`etej przez innego u`zytkownika.";
constexpr int polish_language = 0;

constexpr std::size_t password_max = 7;
constexpr std::size_t password_min = 3;
constexpr std::size_t admin_password_min = 5;

enum letter_case { not_a_letter, small_letter, capital_letter };

letter_case case_of(unsigned char c)
{
    const char base = static_cast<char>(c & 0x7F);
    if ((c & 0x80) && !std::strchr("acelnosxzACELNOSXZ", base)) return not_a_letter;
    if (base >= 'a' && base <= 'z') return small_letter;
    if (base >= 'A' && base <= 'Z') return capital_letter;
    return not_a_letter;
}

}  // namespace

std::string normalised_user_name(std::string name)
{
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const letter_case kind = case_of(c);
        if (kind == not_a_letter) {
            name.erase(i, 1);   // the next character takes its place and is walked next
            continue;
        }
        if (i == 0 && kind == small_letter) name[i] = static_cast<char>(c - 32);
        if (i > 0 && kind == capital_letter) name[i] = static_cast<char>(c + 32);
        ++i;
    }
    return name;
}

std::uint32_t password_number(const std::string& digits) { return parse_unsigned(digits) & 0xFFFFFFu; }

popup6X::popup6X(char mode, std::uint8_t slot) : mode(mode), user_slot(slot)
{
    if (mode == password_mode_user && slot < user_slot_count && current_document)
        name = name_of(current_document->stored_users().users[slot]);
}

void popup6X::fill(std::uint32_t item)
{
    tree_context& doc = *current_document;
    doc.caption.clear();
    doc.value_text.clear();
    const char* marked = mode == password_mode_user ? "*" : "";
    switch (item_id::unpack(item).field) {
    case password_field::name:
        if (!has_name()) break;
        doc.caption = device_text(text_user_name);
        doc.value_text = name;
        return;
    case password_field::password:
        doc.caption = std::string(device_text(text_password)) + marked;
        doc.value_text = password;
        return;
    case password_field::repeat:
        doc.caption = std::string(device_text(text_repeat)) + marked;
        doc.value_text = repeat;
        return;
    case password_field::note:
        if (mode != password_mode_user) break;
        doc.caption = device_text(text_keep_password);
        return;
    case password_field::confirm:
        doc.caption = mode == password_mode_new_user ? device_text(text_add_on_user) : "OK";
        return;
    default:
        break;
    }
    doc.item_flags = 0;
}

// Leaving a box without typing sends back the text it shows (a password box shows it masked): that is no
// edit, and answers so.
std::uint8_t popup6X::take(std::string& field, std::string text)
{
    if (text == field) return answer_nothing;
    field = std::move(text);
    return answer_value_changed;
}

std::uint8_t popup6X::edit(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    switch (item_id::unpack(item).field) {
    case password_field::name:
        if (!has_name()) return answer_nothing;
        return take(name, normalised_user_name(entered));
    case password_field::password:
        return take(password, entered);
    case password_field::repeat:
        return take(repeat, entered);
    case password_field::confirm:
        return confirm();
    default:
        return answer_nothing;
    }
}

int popup6X::name_refusal() const
{
    if (name.empty()) return text_no_name;
    if (name.size() > user_name_max) return text_name_too_long;
    if (lcd_text_width_in_font(0, name) > user_name_max_width) return text_name_too_wide;
    const users_area& users = current_document->stored_users();
    std::string base = name;
    clear_bit7(base);
    const bool polish = device_language() == polish_language;
    for (int slot = 0; slot < user_slot_count; ++slot) {
        if (slot == user_slot || users.users[slot].name[0] == 0) continue;
        std::string other = name_of(users.users[slot]);
        if (other == name) return text_name_used;
        if (polish && (clear_bit7(other), other == base)) return name_too_alike;
    }
    return 0;
}

int popup6X::password_refusal() const
{
    if (password.empty()) return mode == password_mode_user ? 0 : text_no_password;
    const bool admin = mode == password_mode_admin;
    if (password.size() < (admin ? admin_password_min : password_min) || password.size() > password_max)
        return admin ? text_admin_length : text_password_length;
    if (!std::all_of(password.begin(), password.end(), [](char c) { return c >= '1' && c <= '9'; }))
        return text_digits_only;
    if (password.find_first_not_of(password[0]) == std::string::npos) return text_too_simple;
    if (repeat != password) return text_repeat_differs;
    return 0;
}

int popup6X::refusal() const
{
    if (has_name())
        if (const int text = name_refusal()) return text;
    return password_refusal();
}

std::uint8_t popup6X::confirm()
{
    tree_context& doc = *current_document;
    if (const int text = refusal()) {
        device_message_box(text == name_too_alike ? name_too_alike_message : device_text(text), message_ok);
        return answer_nothing;
    }
    const bool new_password = !password.empty();
    switch (mode) {
    case password_mode_admin:
        doc.stored_users().admin_password = password_number(password);
        break;
    case password_mode_website:
        if (doc.groups.ethernet) doc.groups.ethernet->set_website_password(password_number(password));
        break;
    default: {
        if (user_slot >= user_slot_count) return answer_nothing;
        auto& user = doc.stored_users().users[user_slot];
        // The name with its NUL; the bytes behind it keep what they held.
        std::copy(name.begin(), name.end(), user.name.begin());
        user.name[name.size()] = 0;
        if (new_password) user.password = password_number(password);
        if (mode == password_mode_new_user) user.rights = 0;
        break;
    }
    }
    if (mode != password_mode_new_user && new_password)
        device_message_box(device_text(text_password_changed), message_ok);
    return popup_finished;
}
