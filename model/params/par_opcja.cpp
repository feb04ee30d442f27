/*
 * Shows a choice held in one byte as a list or check box and turns the user's pick back into that
 * byte. For a plain list, filling and applying walk the options in the same rotated order, from
 * the start option on and past the unavailable ones, so an index means the same option in both.
 * Availability is asked of option_available(), which looks at the value itself, so the code sets
 * the value to each option in turn and must restore it afterwards. Presentation kind, chosen
 * index, list and flags travel through current_document.
 */
#include "model/params/par_opcja.h"

#include "model/texts/device_text_ids.h"
#include "model/tree/context.h"
#include "model/tree/copy_fields.h"

namespace {

constexpr char start_mark = '\'';
constexpr char unavailable_mark = '~';

void drop_start_mark(std::string& text)
{
    if (!text.empty() && text.front() == start_mark) text.erase(0, 1);
}

}  // namespace

const text_ref* no_yes_options()
{
    // Static because Par_Opcja keeps the pointer and does not copy the list.
    static const text_ref options[] = {device_ref(text_no_messages), device_ref(text_yes_messages), end_ref()};
    return options;
}

const text_ref* number_format_options()
{
    static const text_ref options[] = {fixed_ref("00000"),  fixed_ref("0000.0"), fixed_ref("000.00"),
                                       fixed_ref("00.000"), fixed_ref("0.0000"), end_ref()};
    return options;
}

// Counts entries up to the first one without text, so the end marker is not an option and stays
// reachable as options[count]. A null list leaves the count at 0.
Par_Opcja::Par_Opcja(const char* name, const text_ref* options) : Par_Poj(name), options(options)
{
    while (options && options[count].text()) ++count;
}

const char* Par_Opcja::option_text(int o) const
{
    return o >= 0 && o < count ? options[o].text() : "";
}

std::uint8_t Par_Opcja::transfer(image_cursor& cursor, transfer_mode mode)
{
    transfer_byte(cursor, mode, value);
    return 0;
}

void Par_Opcja::list_copy_fields(copy_fields& fields) { fields.add(value); }

std::uint8_t Par_Opcja::value_text(std::string& buffer, std::uint8_t)
{
    buffer = option_text(value);
    return 0;
}

// Tries the value on each marked option and puts the old value back before returning. A marked
// option that is unavailable is passed over in favour of a later marked one.
std::uint8_t Par_Opcja::start_option()
{
    const std::uint8_t old = value;
    std::uint8_t start = 0;
    for (int o = 0; o < count; ++o) {
        if (option_text(o)[0] != start_mark) continue;
        value = static_cast<std::uint8_t>(o);
        if (option_available()) {
            start = value;
            break;
        }
    }
    value = old;
    return start;
}

void Par_Opcja::fill_options()
{
    tree_context& doc = *current_document;
    const std::uint8_t kind = doc.presentation_kind;
    const std::uint8_t old = value;
    const std::uint8_t start = start_option();
    std::uint8_t selected = 255;
    int position = 0;
    for (int n = 0; n < count; ++n) {
        // With 4 options and start 2 the order is 2, 3, 0, 1. An empty list never gets here, so
        // the remainder is not taken by zero.
        const auto o = static_cast<std::uint8_t>((start + n) % count);
        value = o;
        const std::uint8_t available = option_available();
        // The list without its first option keeps unavailable options, marked, because
        // apply_option() finds an option there by adding 1 to the index and gaps would shift it.
        if (kind != presentation_list_without_first && available == 0) continue;
        // The first position gets no entry in this kind but is still counted; the switch below
        // takes the 1 off again.
        if (!(position == 0 && kind == presentation_list_without_first)) {
            std::string text;
            // Where a number is in force the entry shows the option's own name, not what an
            // overriding value_text() would give.
            if (available & 2)
                text = option_text(o);
            else
                value_text(text, 0);
            drop_start_mark(text);
            // Inserted only after the start mark is dropped, since drop_start_mark() looks at the
            // front character alone.
            if (available == 0) text.insert(text.begin(), unavailable_mark);
            doc.option_list.push_back(std::move(text));
        }
        // Stays 255, nothing selected, when the old value is not among the options walked.
        if (o == old) selected = static_cast<std::uint8_t>(position);
        ++position;
    }
    value = old;
    switch (kind) {
    // Position 3 becomes index 2, while position 0 wraps round to 255 and so selects nothing.
    case presentation_list_without_first: selected = static_cast<std::uint8_t>(selected - 1); break;
    case presentation_check: if (selected & 1) doc.item_flags |= item_checked; break;
    case presentation_check_inverted: if (selected != 255 && !(selected & 1)) doc.item_flags |= item_checked; break;
    case presentation_check_both_low: if (selected == 1 || selected == 3) doc.item_flags |= item_checked; break;
    case presentation_check_both_high: if (selected == 1 || selected == 2) doc.item_flags |= item_checked; break;
    default: break;
    }
    doc.chosen_index = selected;
}

void Par_Opcja::fill() { fill_options(); }

std::uint8_t Par_Opcja::apply_option()
{
    tree_context& doc = *current_document;
    const std::uint8_t old = value;
    const std::uint8_t chosen = doc.chosen_index;
    switch (doc.presentation_kind) {
    case presentation_list: {
        const std::uint8_t start = start_option();
        int picked = -1;
        int number = 0;
        for (int n = 0; n < count; ++n) {
            value = static_cast<std::uint8_t>((start + n) % count);
            if (!option_available()) continue;
            // Counts available options only, as the filled list did: if the second option in the
            // order is unavailable, index 1 picks the third.
            if (number++ == chosen) {
                picked = value;
                break;
            }
        }
        // An index past the list takes the start option, but only where the list offers it.
        value = start;
        if (picked >= 0)
            value = static_cast<std::uint8_t>(picked);
        else if (!option_available())
            value = old;
        break;
    }
    case presentation_list_without_first:
        // Choosing the selected entry again clears the choice; an index past the list, or an entry that
        // the list shows unavailable, changes nothing.
        if (chosen + 1 >= count) break;
        value = static_cast<std::uint8_t>(chosen + 1);
        if (!option_available())
            value = old;
        else if (value == old)
            value = 0;
        break;
    case presentation_check:
    // Flips the low bit alone, so 0 and 1 change places, as do 2 and 3.
    case presentation_check_inverted: value ^= 1; break;
    // Flips both bits: 0 becomes 3 and 1 becomes 2. Since 1 and 3 are shown checked, each click
    // changes the mark.
    case presentation_check_both_low: value = static_cast<std::uint8_t>(~value & 3); break;
    // Here 1 and 2 are shown checked, so 0 to 2 sets the mark and 1 to 3 clears it.
    case presentation_check_both_high: value ^= 2; break;
    default: break;
    }
    // The answer is worked out after on_change(), because a refused edit has the old value back by
    // then and must count as no change.
    if (value != old) on_change(old);
    return value != old ? answer_value_changed : answer_nothing;
}

std::uint8_t Par_Opcja::apply() { return apply_option(); }

bool Par_Opcja::report_line(std::string& buffer)
{
    std::string text;
    value_text(text, 2);
    drop_start_mark(text);
    // The entry after the end marker is read only when the marker says that one follows; otherwise
    // it would lie past the array.
    if (text == "Both" && is_end_then_both(options[count]) && options[count + 1].text()) text = options[count + 1].text();
    buffer = std::string(name()) + " -> " + text;
    return true;
}
