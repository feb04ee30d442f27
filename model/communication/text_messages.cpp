#include "model/communication/text_messages.h"

#include <algorithm>
#include <cstring>

#include "model/archives/archive_lists.h"
#include "model/functions/month_start.h"
#include "model/params/par_liczlis.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

constexpr int text_values_to_send = 610;
constexpr int text_pin_needs_four_digits = 597;
constexpr int text_number_too_long = 608;
constexpr int text_number_characters = 609;
constexpr std::uint8_t pin_entered = 1;
constexpr int pin_digits = 4;
// What the PIN's edit box shows in place of the PIN.
constexpr char pin_mask[] = "****";

constexpr auto text_message_rows = std::to_array<help_row<text_message_child>>({
    {message_pin, 594},
    {message_numbers, 599},
    {message_unknown_numbers, 601},
    {message_combine, 603},
    {message_header, 605},
    {message_report, 607},
});
static_assert(rows_in_child_order(text_message_rows, text_message_child_count));

const text_ref* pin_options()
{
    static const text_ref options[] = {device_ref(596), device_ref(595), end_ref()};
    return options;
}

const text_ref* yes_no_options()
{
    static const text_ref options[] = {device_ref(56), device_ref(55), end_ref()};
    return options;
}

const text_ref* sending_options()
{
    static const text_ref options[] = {device_ref(613), device_ref(614), device_ref(615), device_ref(616), end_ref()};
    return options;
}

const text_ref* week_day_options()
{
    static const text_ref options[] = {device_ref(618), device_ref(619), device_ref(620), device_ref(621),
                                       device_ref(622), device_ref(623), device_ref(624), end_ref()};
    return options;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Par_SIM::Par_SIM() : Par_Liczba("PIN", pin_options(), pin_entered, 0, pin_digits, 0, 0.0f, 9999.0f) {}

void Par_SIM::fill()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind < presentation_number) {
        fill_options();
        return;
    }
    // The PIN itself is never shown.
    if (in_force())
        doc.value_text = pin_mask;
    else
        doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

std::uint8_t Par_SIM::apply()
{
    const tree_context& doc = *current_document;
    if (doc.presentation_kind < presentation_number) return Par_Liczba::apply();
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    // Leaving the box without typing sends its mask back: that is no edit, and the PIN stays.
    if (entered == pin_mask) return answer_nothing;
    if (entered.size() != pin_digits || !std::all_of(entered.begin(), entered.end(), is_digit)) {
        device_message_box(device_text(text_pin_needs_four_digits), message_ok);
        return answer_nothing;
    }
    return apply_number();
}

Par_NrTel::Par_NrTel() : Par_Poj(device_text(598)) {}

void Par_NrTel::reset()
{
    for (auto& slot : slots_) slot.fill(0);
    carried_.fill(0);
    count_ = 0;
}

std::uint8_t Par_NrTel::transfer(image_cursor& cursor, transfer_mode mode)
{
    for (auto& slot : slots_)
        for (char& c : slot) {
            auto byte = static_cast<std::uint8_t>(c);
            transfer_byte(cursor, mode, byte);
            c = static_cast<char>(byte);
        }
    for (std::uint8_t& byte : carried_) transfer_byte(cursor, mode, byte);
    transfer_byte(cursor, mode, count_);
    return 0;
}

std::string Par_NrTel::number(int slot) const
{
    if (slot < 0 || slot >= count()) return {};
    const auto& text = slots_[static_cast<std::size_t>(slot)];
    return std::string(text.data(), strnlen(text.data(), mobile_number_length_limit));
}

bool Par_NrTel::report_line(std::string& buffer)
{
    buffer = std::string(name()) + " -> ";
    for (int k = 0; k < count(); ++k) {
        if (k) buffer += ", ";
        buffer += number(k);
    }
    return true;
}

void Par_NrTel::fill()
{
    tree_context& doc = *current_document;
    const int k = doc.presentation_kind;
    doc.value_text = number(k);
    if (k > count()) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

std::uint8_t Par_NrTel::apply()
{
    const tree_context& doc = *current_document;
    const int k = doc.presentation_kind;
    const int used = count();
    if (k >= mobile_number_slots || k > used) return answer_nothing;
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    if (entered.size() > mobile_number_length_limit) {
        device_message_box(device_text(text_number_too_long), message_ok);
        return answer_nothing;
    }
    const std::size_t first_digit = !entered.empty() && entered.front() == '+' ? 1 : 0;
    if (!std::all_of(entered.begin() + static_cast<std::ptrdiff_t>(first_digit), entered.end(), is_digit)) {
        device_message_box(device_text(text_number_characters), message_ok);
        return answer_nothing;
    }
    if (entered.empty()) {
        if (k == used) return answer_nothing;
        // The later numbers move up; the slot they leave is cleared.
        std::move(slots_.begin() + k + 1, slots_.begin() + used, slots_.begin() + k);
        slots_[static_cast<std::size_t>(used - 1)].fill(0);
        count_ = static_cast<std::uint8_t>(used - 1);
        return answer_items_changed;
    }
    if (k < used && entered == number(k)) return answer_nothing;
    auto& slot = slots_[static_cast<std::size_t>(k)];
    slot.fill(0);
    std::copy(entered.begin(), entered.end(), slot.begin());
    if (k < used) return answer_value_changed;
    count_ = static_cast<std::uint8_t>(used + 1);
    return answer_items_changed;
}

Par_Raport::Par_Raport() : Par_Gr(device_text(606), report_child_count)
{
    add(report_values, new Par_ArPola(device_text(text_values_to_send), archived_values, values_, no_archive_limit, text_values_to_send));
    add(report_totalisers, new Par_ArPola(device_text(611), archived_totalisers, totalisers_, no_archive_limit, text_archive));
    add(report_send, new Par_Opcja(device_text(612), sending_options()));
    add(report_week_day, new Par_Opcja(device_text(617), week_day_options()));
    add(report_day, new_month_day());
    add(report_hour, new_hour_of_day());
}

void Par_Raport::reset()
{
    Par_Gr::reset();
    static_cast<Par_Liczba*>(child(report_day))->number = 1.0f;
}

bool Par_Raport::child_available(int c)
{
    const std::uint8_t sending = static_cast<const Par_Opcja*>(child(report_send))->value;
    switch (c) {
    case report_week_day: return sending == send_weekly;
    case report_day: return sending == send_monthly;
    case report_hour: return sending == send_daily || sending == send_weekly || sending == send_monthly;
    default: return true;
    }
}

Par_GSM::Par_GSM() : Par_Gr(device_text(33), text_message_child_count, help_column<text_message_rows>())
{
    add(message_pin, new Par_SIM());
    add(message_numbers, new Par_NrTel());
    add(message_unknown_numbers, new Par_Opcja(device_text(600), yes_no_options()));
    add(message_combine, new Par_Opcja(device_text(602), yes_no_options()));
    add(message_header, new Par_Opcja(device_text(604), yes_no_options()));
    add(message_report, new Par_Raport());
}
