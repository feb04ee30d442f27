#include "model/values/par_jedn.h"

#include <algorithm>
#include <cstring>

#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/copy_fields.h"
#include "model/units/typed_unit.h"
#include "model/values/quantities.h"
#include "model/values/value_links.h"

namespace {

const unit_table& units() { return *current_document->units; }

}  // namespace

std::uint8_t Par_JednL::transfer(image_cursor& cursor, transfer_mode mode)
{
    transfer_byte(cursor, mode, unit);
    return 0;
}

void Par_JednL::list_copy_fields(copy_fields& fields) { fields.add(unit); }

unit_record Par_JednL::record() const { return unit == no_unit ? unit_record{} : units().record(unit); }

std::string Par_JednL::text() const { return unit == no_unit ? std::string() : units().text(unit); }

bool Par_JednL::is_rate() const { return unit != no_unit && units().is_rate(unit); }

bool Par_JednL::report_line(std::string& buffer)
{
    const std::string t = text();
    buffer = std::string(name()) + " -> " + (t.empty() ? device_text(text_no_unit) : t);
    return true;
}

void Par_JednL::fill()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind != presentation_list) {
        doc.item_flags = 0;
        return;
    }
    if (!(doc.item_flags & item_enabled)) {
        // A unit that cannot be chosen still shows: its list holds that unit alone.
        const std::string shown = text();
        doc.chosen_index = 255;
        if (shown.empty()) return;
        doc.option_list.push_back(shown);
        doc.chosen_index = 0;
        return;
    }
    const unit_range r = units().range(unit);
    for (int i = r.first; i < r.first + r.count; ++i) doc.option_list.push_back(units().text(i));
    doc.chosen_index = r.contains(unit) ? static_cast<std::uint8_t>(unit - r.first) : 255;
    // No unit (a computed value's, until its formula gives one) has no other to choose: its list of one
    // blank entry shows greyed.
    if (choices() == 0) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

std::uint8_t Par_JednL::apply()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind != presentation_list) return answer_nothing;
    const unit_range r = units().range(unit);
    if (doc.chosen_index >= r.count) return answer_nothing;
    const auto chosen = static_cast<std::uint8_t>(r.first + doc.chosen_index);
    if (chosen == unit) return answer_nothing;
    unit = chosen;
    if (value_input_links* inputs = doc.groups.value_inputs; inputs && value != unit_of_no_value)
        inputs->share_unit(value);
    if (value != unit_of_no_value) push_full_scale(doc.groups, value);
    return answer_value_changed;
}

void Par_JednL::adopt_amount_of(const Par_JednL& rate)
{
    const int amount = units().amount_unit(rate.unit);
    if (amount != unit_not_found) unit = static_cast<std::uint8_t>(amount);
}

std::uint8_t Par_JednL::choices() const
{
    const unit_range r = units().range(unit);
    if (r.count > 1) return 1;
    return unit == 0 ? 0 : 255;
}

void Par_JednD::reset()
{
    Par_JednL::reset();
    typed.fill(0);
}

std::uint8_t Par_JednD::transfer(image_cursor& cursor, transfer_mode mode)
{
    Par_JednL::transfer(cursor, mode);
    if (writes_image(mode)) {
        std::memcpy(cursor, typed.data(), typed_unit_max_length);
    } else {
        std::memcpy(typed.data(), cursor, typed_unit_max_length);
        typed[typed_unit_max_length] = 0;
    }
    cursor += typed_unit_max_length;
    return 0;
}

void Par_JednD::list_copy_fields(copy_fields& fields)
{
    Par_JednL::list_copy_fields(fields);
    fields.add_bytes(typed.data(), typed_unit_max_length);
    fields.call_after_read(*this);
}

void Par_JednD::copy_read_in() { typed[typed_unit_max_length] = 0; }

unit_record Par_JednD::record() const
{
    return unit == typed_unit ? unit_record_from_text(typed.data()) : Par_JednL::record();
}

std::string Par_JednD::text() const { return unit == typed_unit ? std::string(typed.data()) : Par_JednL::text(); }

bool Par_JednD::is_rate() const
{
    if (unit != typed_unit) return Par_JednL::is_rate();
    // A typed text that names a table unit is a rate when that unit is; any other by its rate suffix.
    const int known = units().find_text(typed.data(), false);
    if (known != 0) return units().is_rate(known);
    const std::string_view t = typed.data();
    return without_rate_suffix(t).size() != t.size();
}

void Par_JednD::set_typed(const std::string& text)
{
    unit = typed_unit;
    typed.fill(0);
    std::copy_n(text.begin(), std::min(text.size(), typed_unit_max_length), typed.begin());
}

void Par_JednD::set_default(std::uint8_t mode)
{
    switch (mode) {
    case 0: unit = default_unit_of_quantity(quantity_temperature_1); break;
    case 1: unit = default_unit_of_quantity(quantity_pressure_1); break;
    case 2: set_typed(""); break;
    default: unit = 0; break;
    }
}

void Par_JednD::fill()
{
    if (unit != typed_unit) {
        Par_JednL::fill();
        return;
    }
    tree_context& doc = *current_document;
    if (doc.presentation_kind != presentation_none) {
        doc.item_flags = 0;
        return;
    }
    doc.value_text = typed.data();
}

std::uint8_t Par_JednD::apply()
{
    if (unit != typed_unit) return Par_JednL::apply();
    const tree_context& doc = *current_document;
    if (doc.presentation_kind != presentation_none) return answer_nothing;
    const std::string_view entered = doc.entered_text ? doc.entered_text : "";
    if (const int refusal = typed_unit_refusal(entered)) {
        device_message_box(device_text(refusal), message_ok);
        return answer_nothing;
    }
    const std::string stored = typed_unit_text(entered);
    if (stored == typed.data()) return answer_nothing;
    set_typed(stored);
    return answer_value_changed;
}
