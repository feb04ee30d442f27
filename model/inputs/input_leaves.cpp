/*
 * Implements the input settings whose choices depend on the value read from the input. Each leaf
 * asks its input for the assigned value and that value's unit, then judges a mode, derives a pulse
 * unit or allows a characteristic from it. The pulse weight and the characteristic each keep a
 * stored byte apart from what is shown: the shown unit or option is worked out afresh before it is
 * displayed, reported or applied. Changes behind a leaf, such as a new unit or a removed
 * characteristic, take effect in storage only through follow_value and revalidate.
 */
#include "model/inputs/input_leaves.h"

#include <algorithm>

#include "model/file/stored_settings.h"
#include "model/inputs/par_przyp.h"
#include "model/inputs/par_wej.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/popups.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/quantities.h"
#include "model/values/value_names.h"

namespace {

constexpr std::uint8_t square_root_transmitter = 1;
constexpr std::uint8_t first_user_characteristic = 2;

// The chosen option's index is compared with the mode_ constants, so this order must agree with
// them. The array is static because the options are used through a pointer after the call.
const text_ref* mode_options()
{
    static const text_ref options[] = {fixed_ref("4-20mA"), fixed_ref("0-20mA"), fixed_ref("Pt100"), fixed_ref("Ni100"),
                                       device_ref(text_frequency), device_ref(text_pulse), device_ref(text_state),
                                       end_ref()};
    return options;
}

const unit_table& units() { return *current_document->units; }

// The unit leaf of the value the input's rules look at; null while the input has none.
Par_JednL* assigned_unit(const Par_Wej1& input)
{
    Par_Kan* value = process_value_object(input.assigned_value());
    return value ? value->unit_leaf() : nullptr;
}

// The user characteristics of the document, in name order.
const std::vector<media_entry>* user_characteristics()
{
    const auto* settings = dynamic_cast<const stored_settings*>(current_document);
    return settings ? &settings->media_index.characteristics : nullptr;
}

}  // namespace

Par_TrWej::Par_TrWej(Par_Wej1& input) : Par_Opcja(device_text(text_mode_input), mode_options()), input_(input) {}

void Par_TrWej::reset() { value = default_mode_of(input_.number()); }

std::uint8_t Par_TrWej::option_available() { return mode_suits_input(input_.number(), value) ? 1 : 0; }

// The new mode is already in value when this runs. A refusal therefore puts the old one back and
// returns before the input's lines are refreshed.
void Par_TrWej::on_change(std::uint8_t old)
{
    // An input without a value has no rule to keep: its lines are out of reach.
    if (input_.assigned_value() != no_value) {
        const Par_JednL* unit = assigned_unit(input_);
        int refusal = 0;
        if ((value == mode_pt100 || value == mode_ni100) && input_.category() != input_temperature)
            refusal = text_rtd_for_temperatures_only;
        else if (value == mode_state && !input_.only_auxiliary_values())
            refusal = text_state_for_auxiliary_values_only;
        else if (value == mode_pulse && !(unit && unit->is_rate()))
            refusal = text_pulse_for_flows_only;
        if (refusal != 0) {
            device_message_box(device_text(refusal), message_ok);
            value = old;
            return;
        }
    }
    input_.refresh_applicable();
}

Par_Imp::Par_Imp(Par_Wej1& input) : Par_Liczba2(no_unit, 0.0f, unit_code_of("imp")), input_(input) {}

void Par_Imp::reset()
{
    Par_Liczba2::reset();
    number = 1.0f;
    unit = no_unit;
}

// Valid unit bytes run from 0 to unit_count - 1, so a byte equal to unit_count is already treated
// as no unit.
std::uint8_t Par_Imp::transfer(image_cursor& cursor, transfer_mode mode)
{
    Par_Liczba2::transfer(cursor, mode);
    transfer_byte(cursor, mode, unit);
    if (unit >= current_document->unit_count) unit = no_unit;
    return 0;
}

// Works on a copy of the rate's record, so the value's own unit is not altered. Without an
// assigned value there is nothing to derive from, and the stored unit stands.
std::uint8_t Par_Imp::derived_unit() const
{
    const Par_JednL* rate_unit = assigned_unit(input_);
    if (!rate_unit) return unit;
    unit_record amount = rate_unit->record();
    if (!amount.text.empty()) {
        // A typed unit counts only when the table knows its text.
        const int known = units().find_text(amount.text, false);
        if (known == 0) return no_unit;
        amount = units().record(known);
    }
    // Multiplying by time turns the rate into its amount: m3/h has a time exponent of -1, which
    // becomes 0 and leaves m3. A stored unit of the same quantity, such as litres, is then kept
    // instead of being replaced by the family's first unit.
    amount.exponents[dimension_time] += 1;
    if (unit < current_document->unit_count && compare_units(units().record(unit), amount) < units_quantity_differs)
        return unit;
    const int first = units().find_record(amount);
    return first == unit_not_found ? no_unit : static_cast<std::uint8_t>(first);
}

void Par_Imp::unit_text(std::string& buffer, std::uint8_t code)
{
    if (code != no_unit) {
        Par_Liczba::unit_text(buffer, code);
        return;
    }
    // Without a table unit: the value's unit without its time.
    std::string amount;
    value_unit_text(input_.assigned_value(), amount, no_unit);
    // The leading space separates the unit from the number before it; the list in fill() cuts it
    // off again.
    buffer += ' ' + amount;
}

void Par_Imp::fill()
{
    tree_context& doc = *current_document;
    const std::uint8_t shown = derived_unit();
    if (doc.presentation_kind != presentation_list) {
        // The numbers show the unit that the next change will store.
        const std::uint8_t kept = unit;
        // The unit is swapped only while the base class fills in the numbers, and put back so that
        // merely showing the line changes nothing.
        unit = shown;
        Par_Liczba2::fill();
        unit = kept;
        return;
    }
    // 255 stands for no selection and remains when the input has no value.
    doc.chosen_index = 255;
    if (input_.assigned_value() == no_value) return;
    if (shown == no_unit) {
        std::string text;
        unit_text(text, no_unit);
        doc.option_list.push_back(text.substr(1));
        doc.chosen_index = 0;
        return;
    }
    const unit_range family = units().range(shown);
    for (int i = family.first; i < family.first + family.count; ++i) doc.option_list.push_back(units().text(i));
    // The list holds one family only, so the index is relative to its start: with a family
    // starting at unit 12, unit 14 is entry 2. apply() adds the start back.
    doc.chosen_index = static_cast<std::uint8_t>(shown - family.first);
}

std::uint8_t Par_Imp::apply()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind != presentation_list) return Par_Liczba2::apply();
    if (input_.assigned_value() == no_value) return answer_nothing;
    const std::uint8_t shown = derived_unit();
    if (shown == no_unit) return answer_nothing;
    const unit_range family = units().range(shown);
    if (doc.chosen_index >= family.count) return answer_nothing;
    const auto chosen = static_cast<std::uint8_t>(family.first + doc.chosen_index);
    // The comparison is with the stored unit, not the shown one. Picking the entry already shown
    // therefore still stores it when it was only derived.
    if (chosen == unit) return answer_nothing;
    unit = chosen;
    return answer_value_changed;
}

bool Par_Imp::report_line(std::string& buffer)
{
    const std::uint8_t kept = unit;
    unit = derived_unit();
    Par_Liczba2::report_line(buffer);
    unit = kept;
    return true;
}

Par_ZakrL::Par_ZakrL(Par_Wej1& input)
    : Par_Liczba("", input_unit_code(input.number()), 5, selectable_decimals, -100000.0f, 100000.0f), input_(input)
{
}

const char* Par_ZakrL::low_end_name() const { return input_.mode() == mode_4_20mA ? "4 mA" : "0 mA"; }

// The base class was given an empty name because the right one depends on the mode. It is put at
// the very front, ahead of whatever the buffer holds.
bool Par_ZakrL::report_line(std::string& buffer)
{
    Par_Liczba::report_line(buffer);
    buffer.insert(0, low_end_name());
    return true;
}

void Par_ZakrL::fill()
{
    Par_Liczba::fill();
    current_document->caption = low_end_name();
}

// The base class starts without options; follow_stored() supplies them before the constructor
// ends.
Par_Chka::Par_Chka(Par_Wej1& input) : Par_Opcja(device_text(text_char), nullptr), input_(input) { follow_stored(); }

void Par_Chka::reset()
{
    stored = 0;
    value = 0;
}

// Only the stored byte moves. The option index and the list are not touched here, so they may lag
// behind until follow_stored() runs next.
std::uint8_t Par_Chka::transfer(image_cursor& cursor, transfer_mode mode)
{
    transfer_byte(cursor, mode, stored);
    return 0;
}

// Rebuilds the whole list and finds the index of the stored characteristic. With two user
// characteristics of identifiers 5 and 7 and stored 7, value becomes 2 + 1 = 3, "From file" has
// index 4 and count is 5, the end mark left out. An identifier that is not found shows as linear,
// but stored keeps it.
void Par_Chka::follow_stored()
{
    const std::vector<media_entry>* user = user_characteristics();
    const std::size_t user_count = user ? user->size() : 0;
    names_.clear();
    names_.reserve(user_count);   // the options point into the names
    options_.clear();
    options_.push_back(device_ref(text_linear));
    options_.push_back(device_ref(text_transm_p));
    value = stored <= square_root_transmitter ? stored : 0;
    for (std::size_t i = 0; i < user_count; ++i) {
        const media_entry& entry = (*user)[i];
        // The name ends at its first zero byte, or at the end of the field when it has none.
        const auto end = std::find(entry.name.begin(), entry.name.end(), 0);
        names_.emplace_back(entry.name.begin(), end);
        options_.push_back(fixed_ref(names_.back().c_str()));
        if (entry.identifier == stored && stored > square_root_transmitter)
            value = static_cast<std::uint8_t>(first_user_characteristic + i);
    }
    options_.push_back(device_ref(text_from_file));
    options_.push_back(end_ref());
    options = options_.data();
    count = static_cast<std::uint8_t>(options_.size() - 1);
}

bool Par_Chka::report_line(std::string& buffer)
{
    follow_stored();
    return Par_Opcja::report_line(buffer);
}

void Par_Chka::fill()
{
    // Also while the item is disabled (an input no value uses): the list then still names the
    // characteristic the input keeps, "Linear" at least, as every other disabled list does.
    follow_stored();
    Par_Opcja::fill();
}

// The list is rebuilt first, so that the chosen index is applied to the characteristics the
// document has now.
std::uint8_t Par_Chka::apply()
{
    follow_stored();
    return Par_Opcja::apply();
}

// Judges the option currently in value, so a caller must set value to the option it asks about.
std::uint8_t Par_Chka::option_available()
{
    if (value != square_root_transmitter) return 1;
    // The square-root transmitter measures a differential pressure: the value must be a pressure.
    const Par_JednL* unit = assigned_unit(input_);
    if (!unit) return 0;
    const int pascal = units().find_text("Pa", true);
    return compare_units(unit->record(), units().record(pascal)) < units_quantity_differs ? 1 : 0;
}

void Par_Chka::on_change(std::uint8_t old)
{
    // The last option is an action and not a characteristic. The old index returns at once and
    // stored stays as it is until take_imported() delivers an identifier.
    if (value + 1 == count) {
        // "From file...": the characteristic comes with the import, if at all.
        request_import(import_characteristic, this);
        value = old;
        return;
    }
    const std::vector<media_entry>* user = user_characteristics();
    if (value <= square_root_transmitter)
        stored = value;
    else if (user && value - first_user_characteristic < static_cast<int>(user->size()))
        stored = (*user)[static_cast<std::size_t>(value - first_user_characteristic)].identifier;
}

// The identifier must already be among the document's characteristics for the list to select it;
// otherwise the line shows linear.
std::uint8_t Par_Chka::take_imported(std::uint8_t identifier)
{
    stored = identifier;
    follow_stored();
    return answer_structure;
}

// The first follow_stored() reveals a lost characteristic, as an identifier above 1 that ends up
// at index 0. The last one brings the index in line with what stored has become.
void Par_Chka::revalidate()
{
    follow_stored();
    const bool lost_user_characteristic = stored > square_root_transmitter && value == 0;
    bool lost_pressure = false;
    if (stored == square_root_transmitter) {
        value = square_root_transmitter;
        lost_pressure = option_available() == 0;
    }
    if (lost_user_characteristic || lost_pressure) stored = 0;
    follow_stored();
}
