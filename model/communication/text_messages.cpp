/*
 * Holds the settings of the GSM modem's text messages: the PIN, the list of mobile numbers, the
 * message options and the periodic report. The edited leaves work in pairs of calls: fill puts the
 * current text into the shared document and disables what cannot be edited, and apply checks the
 * entered text and answers whether nothing, a value or the set of items changed. The number list
 * stays packed from slot 0, and its other methods rely on that.
 */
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

// Index of the "enter" entry in pin_options, the option under which the number counts.
constexpr std::uint8_t pin_entered = 1;
constexpr int pin_digits = 4;
// What the PIN's edit box shows in place of the PIN.
constexpr char pin_mask[] = "****";

constexpr auto text_message_rows = std::to_array<help_row<text_message_child>>({
    {message_pin, text_help_message_pin},
    {message_numbers, text_help_message_numbers},
    {message_unknown_numbers, text_help_message_unknown_numbers},
    {message_combine, text_help_message_combine},
    {message_header, text_help_message_header},
    {message_report, text_help_message_report},
});
static_assert(rows_in_child_order(text_message_rows, text_message_child_count));

const text_ref* pin_options()
{
    static const text_ref options[] = {device_ref(text_none_messages), device_ref(text_enter_messages), end_ref()};
    return options;
}

const text_ref* yes_no_options()
{
    // Yes comes first here, so a stored 0 means yes and 1 means no.
    static const text_ref options[] = {device_ref(text_yes_messages), device_ref(text_no_messages), end_ref()};
    return options;
}

const text_ref* sending_options()
{
    // The order must match report_sending, because Par_Raport compares the stored index with those
    // constants.
    static const text_ref options[] = {device_ref(text_on_request), device_ref(text_daily_messages),
                                       device_ref(text_weekly), device_ref(text_monthly_messages), end_ref()};
    return options;
}

const text_ref* week_day_options()
{
    static const text_ref options[] = {device_ref(text_monday), device_ref(text_tuesday), device_ref(text_wednesday),
                                       device_ref(text_thursday), device_ref(text_friday), device_ref(text_saturday),
                                       device_ref(text_sunday), end_ref()};
    return options;
}

// A plain range test does not depend on the locale and is defined for negative char values, which
// std::isdigit is not.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Par_SIM::Par_SIM() : Par_Liczba("PIN", pin_options(), pin_entered, 0, pin_digits, 0, 0.0f, 9999.0f) {}

void Par_SIM::fill()
{
    tree_context& doc = *current_document;
    // Kinds below presentation_number ask for the option list; the others are for the PIN's edit
    // box.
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
    // A null text is taken as empty, which the length test below refuses with the message.
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    // Leaving the box without typing sends its mask back: that is no edit, and the PIN stays.
    if (entered == pin_mask) return answer_nothing;
    // The length is tested on the text because leading zeros count: "0042" passes, while "42" and
    // "12a4" are refused and the old PIN stays.
    if (entered.size() != pin_digits || !std::all_of(entered.begin(), entered.end(), is_digit)) {
        device_message_box(device_text(text_pin_needs_four_digits), message_ok);
        return answer_nothing;
    }
    return apply_number();
}

Par_NrTel::Par_NrTel() : Par_Poj(device_text(text_mobile_numbers)) {}

void Par_NrTel::reset()
{
    for (auto& slot : slots_) slot.fill(0);
    carried_.fill(0);
    count_ = 0;
}

std::uint8_t Par_NrTel::transfer(image_cursor& cursor, transfer_mode mode)
{
    // The order of these steps is the image layout: 10 slots of 16 bytes, 10 carried bytes and the
    // count, 171 bytes in all. Each character goes through an unsigned byte and is copied back, so
    // the same loop serves reading and writing.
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
    // The length is bounded because a slot read from a file may lack its terminating zero; at most
    // 15 characters are taken.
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
    // With 3 numbers in use, slots 0 to 2 show them, slot 3 is empty but open for a new one, and
    // slots 4 to 9 are disabled.
    if (k > count()) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

std::uint8_t Par_NrTel::apply()
{
    const tree_context& doc = *current_document;
    const int k = doc.presentation_kind;
    // Taken from count() and not count_, so an out-of-range byte counts as 0 and the next number
    // stored sets it right.
    const int used = count();
    // The first test matters when the list is full: with 10 in use, k = 10 would pass the second
    // one and lie beyond the array.
    if (k >= mobile_number_slots || k > used) return answer_nothing;
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    // A leading plus counts towards the 15 characters, which leave room for the terminating zero.
    if (entered.size() > mobile_number_length_limit) {
        device_message_box(device_text(text_number_too_long), message_ok);
        return answer_nothing;
    }
    const std::size_t first_digit = !entered.empty() && entered.front() == '+' ? 1 : 0;
    if (!std::all_of(entered.begin() + static_cast<std::ptrdiff_t>(first_digit), entered.end(), is_digit)) {
        device_message_box(device_text(text_number_characters), message_ok);
        return answer_nothing;
    }
    // An empty text passes the digit test above, as there is no character to fail it, and means
    // that the number is deleted.
    if (entered.empty()) {
        if (k == used) return answer_nothing;
        // The later numbers move up; the slot they leave is cleared.
        std::move(slots_.begin() + k + 1, slots_.begin() + used, slots_.begin() + k);
        // Deleting slot 1 of 4 moves slots 2 and 3 to 1 and 2. Slot 3 would still hold its old
        // number, which transfer would write to the image, so it is cleared.
        slots_[static_cast<std::size_t>(used - 1)].fill(0);
        count_ = static_cast<std::uint8_t>(used - 1);
        return answer_items_changed;
    }
    if (k < used && entered == number(k)) return answer_nothing;
    auto& slot = slots_[static_cast<std::size_t>(k)];
    // Cleared first so that a shorter number ends in zeros: "123" written straight over "4567"
    // would read back as "1237".
    slot.fill(0);
    std::copy(entered.begin(), entered.end(), slot.begin());
    // Replacing a number leaves the list's shape alone; adding one also opens the next slot, hence
    // the different answer below.
    if (k < used) return answer_value_changed;
    count_ = static_cast<std::uint8_t>(used + 1);
    return answer_items_changed;
}

Par_Raport::Par_Raport() : Par_Gr(device_text(text_report), report_child_count)
{
    add(report_values, new Par_ArPola(device_text(text_values_to_send), archived_values, values_, no_archive_limit, text_values_to_send));
    add(report_totalisers, new Par_ArPola(device_text(text_totalisers_to_be_sent), archived_totalisers, totalisers_,
                                          no_archive_limit, text_archive));
    add(report_send, new Par_Opcja(device_text(text_send), sending_options()));
    add(report_week_day, new Par_Opcja(device_text(text_week_day), week_day_options()));
    add(report_day, new_month_day());
    add(report_hour, new_hour_of_day());
}

void Par_Raport::reset()
{
    // Day 1 is set after the group's reset, which would otherwise replace it.
    Par_Gr::reset();
    static_cast<Par_Liczba*>(child(report_day))->number = 1.0f;
}

bool Par_Raport::child_available(int c)
{
    // A weekly report shows the week day and the hour but not the day. A sending byte above 3
    // matches no case, so all three time rows are hidden.
    const std::uint8_t sending = static_cast<const Par_Opcja*>(child(report_send))->value;
    switch (c) {
    case report_week_day: return sending == send_weekly;
    case report_day: return sending == send_monthly;
    case report_hour: return sending == send_daily || sending == send_weekly || sending == send_monthly;
    default: return true;
    }
}

Par_GSM::Par_GSM() : Par_Gr(device_text(text_text_messages), text_message_child_count, help_column<text_message_rows>())
{
    add(message_pin, new Par_SIM());
    add(message_numbers, new Par_NrTel());
    add(message_unknown_numbers, new Par_Opcja(device_text(text_unknown_numbers), yes_no_options()));
    add(message_combine, new Par_Opcja(device_text(text_combine), yes_no_options()));
    add(message_header, new Par_Opcja(device_text(text_header), yes_no_options()));
    add(message_report, new Par_Raport());
}
