/*
 * Keeps which input each process value is read from, and decides which values may share an input.
 * The table from value to input is the only part stored in the image; the category, application
 * mask and assigned value of each input are derived from it and must be rebuilt after a read.
 * Assigning and releasing keep both sides in step, pass units between values on one input and make
 * the input recheck its settings. The selection screen goes through fill() and apply(), which test
 * assignment_refusal() before a value moves.
 */
#include "model/inputs/par_przyp.h"

#include <algorithm>

#include "model/inputs/par_wej.h"
#include "model/params/par_liczba.h"
#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/presentation.h"
#include "model/values/par_jedn.h"
#include "model/values/par_jednw.h"
#include "model/values/par_kan.h"
#include "model/values/quantities.h"
#include "model/values/value_names.h"

namespace {

constexpr char unavailable_mark = '~';

process_value* value_at(int v)
{
    return v >= 0 && v < process_value_count ? current_document->values[static_cast<std::size_t>(v)].value : nullptr;
}

// 0 means that the value needs no input, or that there is no such value.
std::uint8_t category_of_value(int v)
{
    process_value* value = value_at(v);
    return value ? value->input_category() : 0;
}

// Application 2 gives binary 100. A value outside the applications gives 0, so it can never clash
// with another value of the same application.
std::uint8_t application_bit(int v)
{
    process_value* value = value_at(v);
    const std::uint8_t a = value ? value->application_of() : no_application;
    return a < application_count ? static_cast<std::uint8_t>(1u << a) : 0;
}

// Values on one input share a unit: `to` takes the unit of `from`, a typed unit only where it can be typed.
void take_unit(const Par_JednL& from, Par_JednL& to)
{
    if (&from == &to) return;
    if (from.unit != typed_unit) {
        to.unit = from.unit;
    } else if (auto* typed = dynamic_cast<Par_JednD*>(&to)) {
        // A typed text can go only into a leaf that accepts one; any other leaf keeps the unit it
        // has.
        typed->set_typed(from.text());
    }
}

Par_JednL* unit_leaf_of(int v)
{
    Par_Kan* value = process_value_object(v);
    return value ? value->unit_leaf() : nullptr;
}

}  // namespace

Par_Przyp* input_assignment_of_document()
{
    return current_document ? dynamic_cast<Par_Przyp*>(current_document->groups.input_assignment_group) : nullptr;
}

// Registers itself under two roles in the current document, which must therefore exist by now.
Par_Przyp::Par_Przyp() : Par_Poj("")
{
    input_of_value_.fill(no_input);
    category_.fill(0);
    assigned_.fill(no_value);
    mask_.fill(0);
    group_registry& groups = current_document->groups;
    groups.input_assignment_group = this;
    groups.value_inputs = this;
}

Par_Przyp::~Par_Przyp()
{
    if (!current_document) return;
    group_registry& groups = current_document->groups;
    // Each role is cleared only if this object still holds it, so a table registered later is not
    // unhooked.
    if (groups.input_assignment_group == this) groups.input_assignment_group = nullptr;
    if (groups.value_inputs == this) groups.value_inputs = nullptr;
}

// The document's count and the size of the tables both bound the index. Callers pass the result of
// input_of() straight in, so no_input has to fail this test.
bool Par_Przyp::valid_input(int k) { return k >= 0 && k < current_document->input_count && k < input_count_limit; }

Par_Wej* Par_Przyp::input(int k) const { return valid_input(k) ? input_of_document(k) : nullptr; }

std::uint8_t Par_Przyp::input_of(int v) const
{
    return v >= 0 && v < process_value_count ? input_of_value_[static_cast<std::size_t>(v)] : no_input;
}

void Par_Przyp::reset()
{
    input_of_value_.fill(no_input);
    for (int k = 0; k < input_count_limit; ++k) {
        category_[k] = 0;
        mask_[k] = 0;
        // Goes through set_assigned() so that the inputs' unit lines let go of their values too.
        set_assigned(k, no_value);
    }
}

// One byte per value. A read replaces inputs the document does not have by no_input, but leaves
// the derived tables alone: derive_tables() or rebuild_tables() has to follow.
std::uint8_t Par_Przyp::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (writes_image(mode)) {
        std::copy(input_of_value_.begin(), input_of_value_.end(), cursor);
    } else {
        std::copy_n(cursor, input_of_value_.size(), input_of_value_.begin());
        for (std::uint8_t& k : input_of_value_)
            if (!valid_input(k)) k = no_input;
    }
    cursor += input_of_value_.size();
    return 0;
}

void Par_Przyp::set_assigned(int k, std::uint8_t v)
{
    assigned_[k] = v;
    // The input's unit line shows the unit of the value its rules look at.
    if (Par_Wej* in = input(k))
        if (Par_JednW* line = in->unit_line()) line->set_value(v);
}

// The highest value number on the input decides. With values 3 and 17 on it, the mask holds both
// applications, while the category and the assigned value are those of 17. With none, the category
// is 0, which marks the input as free.
void Par_Przyp::derive_input(int k)
{
    category_[k] = 0;
    mask_[k] = 0;
    std::uint8_t highest = no_value;
    for (int v = 0; v < process_value_count; ++v) {
        if (input_of_value_[v] != k) continue;
        category_[k] = category_of_value(v);
        mask_[k] |= application_bit(v);
        highest = static_cast<std::uint8_t>(v);
    }
    set_assigned(k, highest);
}

void Par_Przyp::derive_tables()
{
    // A value that needs no input (a damaged file, an installation changed behind the table) keeps none:
    // its entry would otherwise put a category of 0 and a stray application on the input.
    for (int v = 0; v < process_value_count; ++v)
        if (input_of_value_[v] != no_input && category_of_value(v) == 0) input_of_value_[v] = no_input;
    // Runs after the stray entries are gone and covers the full table, so inputs beyond the
    // document's count are cleared as well.
    for (int k = 0; k < input_count_limit; ++k) derive_input(k);
}

void Par_Przyp::rebuild_tables()
{
    // All tables are rebuilt before the first input refreshes its lines, so no input sees
    // another's outdated entries.
    derive_tables();
    for (int k = 0; k < current_document->input_count && k < input_count_limit; ++k)
        if (Par_Wej* in = input(k)) in->refresh_applicable(true);
}

// Also true for an input that no value uses.
bool Par_Przyp::only_auxiliary_values(int k) const
{
    for (int v = 0; v < process_value_count; ++v) {
        if (input_of_value_[v] != k) continue;
        process_value* value = value_at(v);
        if (!value || !(value->value_flags() & value_auxiliary)) return false;
    }
    return true;
}

// A value already on the input meets its own entry here and can be refused because of it, so
// callers skip the test for the value's present input.
std::uint8_t Par_Przyp::assignment_refusal(int v, int k)
{
    const tree_context& doc = *current_document;
    const std::uint8_t c = category_of_value(v);
    if (!valid_input(k) || c == 0) return refused_no_such_input;
    // The thermometer inputs are the last of the analog ones: with 8 analog inputs, 2 of them for
    // thermometers, they are inputs 6 and 7.
    const int thermometers_from = doc.analog_input_count - doc.rtd_input_count;
    if ((c == input_flow_or_other || c == input_pressure) && k >= thermometers_from && k < doc.analog_input_count)
        return refused_thermometer_input;
    // A free input takes any category that passed so far. An occupied one takes no flow, only its
    // own category, and one value per application.
    if (category_[k] == 0) return assignable;
    if (c == input_flow_or_other) return refused_flow_shared;
    if (c != category_[k]) return refused_other_category;
    if (mask_[k] & application_bit(v)) return refused_same_application;
    return assignable;
}

// Does not ask assignment_refusal(); the caller has to.
bool Par_Przyp::assign_input(int v, int k)
{
    if (v < 0 || v >= process_value_count || !valid_input(k)) return false;
    // A value is read from one input: one it had is released first.
    if (const std::uint8_t had = input_of(v); had != no_input && had != k) release_input(v);
    // The newcomer adopts the unit in force on the input. This comes before set_assigned(), which
    // may make the newcomer itself the assigned value.
    if (assigned_[k] != no_value) {
        Par_JednL* shared = unit_leaf_of(assigned_[k]);
        Par_JednL* own = unit_leaf_of(v);
        if (shared && own) take_unit(*shared, *own);
    }
    // Must be read before the category is overwritten below, as it decides whether the input
    // checks its settings.
    const bool first = category_[k] == 0;
    mask_[k] |= application_bit(v);
    category_[k] = category_of_value(v);
    input_of_value_[v] = static_cast<std::uint8_t>(k);
    // Keeps the highest number as derive_input() does: with 12 assigned, value 5 joins without
    // replacing it.
    if (assigned_[k] == no_value || assigned_[k] < v) set_assigned(k, static_cast<std::uint8_t>(v));
    if (first)
        if (Par_Wej* in = input(k)) in->check_on_assign();
    push_full_scale(current_document->groups, static_cast<std::uint8_t>(v));
    return true;
}

// Returns the input the value had, or no_input, which apply() uses to tell a move from a release.
std::uint8_t Par_Przyp::release_input(int v)
{
    const std::uint8_t k = input_of(v);
    if (k == no_input) return no_input;
    input_of_value_[static_cast<std::size_t>(v)] = no_input;
    // The tables of the input follow the values still on it; a file whose table broke the rules of
    // sharing leaves every one of them counted.
    derive_input(k);
    if (category_[k] == 0)
        if (Par_Wej* in = input(k)) in->refresh_applicable();
    return k;
}

std::string Par_Przyp::input_unit_text(int k)
{
    Par_Wej* in = input(k);
    return in && category_[k] != 0 ? in->input_unit_text() : std::string();
}

// In the current value presentation the position gives the value; otherwise the presentation
// number is a row of the input value list, 0 being the first. Values that need no input are turned
// into no_value.
std::uint8_t Par_Przyp::addressed_value() const
{
    const tree_context& doc = *current_document;
    std::uint8_t v = no_value;
    if (doc.presentation_kind == presentation_current_value) {
        v = doc.position_value();
    } else {
        const auto rows = doc.input_value_list();
        if (doc.presentation_kind < rows.size()) v = rows[doc.presentation_kind];
    }
    return category_of_value(v) != 0 ? v : no_value;
}

void Par_Przyp::fill()
{
    tree_context& doc = *current_document;
    const std::uint8_t v = addressed_value();
    if (v == no_value) {
        doc.item_flags = 0;
        return;
    }
    doc.caption = device_text(text_assign_to_input);
    const std::uint8_t own = input_of(v);
    for (int k = 0; k < doc.input_count && k < input_count_limit; ++k) {
        // Only the first option carries the prefix; the others are bare numbers, 2, 3 and so on.
        // The mark in front shows a refused input, and the present input is never marked.
        std::string option = k == 0 ? std::string(device_text(text_input_prefix)) + "1" : std::to_string(k + 1);
        if (k != own && assignment_refusal(v, k) != assignable) option.insert(option.begin(), unavailable_mark);
        doc.option_list.push_back(std::move(option));
    }
    doc.chosen_index = own;
    doc.item_flags |= item_enabled;
}

std::uint8_t Par_Przyp::apply()
{
    const std::uint8_t v = addressed_value();
    const std::uint8_t chosen = current_document->chosen_index;
    if (v == no_value || !valid_input(chosen)) return answer_nothing;
    // The screen's "~" is not the only guard: a refused input changes nothing.
    if (chosen != input_of(v) && assignment_refusal(v, chosen) != assignable) return answer_nothing;
    // Choosing the present input again only releases it. A value on input 2 becomes unassigned
    // when 2 is chosen, and moves when 5 is chosen.
    if (release_input(v) != chosen) assign_input(v, chosen);
    return answer_value_changed;
}

// -1 when the value has no input or its input is not a measurement input with a mode.
int Par_Przyp::assigned_input_mode(int v)
{
    auto* in = dynamic_cast<Par_Wej1*>(input(input_of(v)));
    return in ? in->mode() : -1;
}

bool Par_Przyp::protocol_input(int v)
{
    Par_Wej* in = input(input_of(v));
    return in && in->protocol_input();
}

void Par_Przyp::share_unit(int v)
{
    const std::uint8_t k = input_of(v);
    Par_JednL* own = unit_leaf_of(v);
    // The test relies on the numeric order of the categories: those below input_temperature pass
    // no unit on.
    if (k == no_input || !own || category_of_value(v) < input_temperature) return;
    for (int other = 0; other < process_value_count; ++other) {
        if (other == v || input_of_value_[other] != k) continue;
        if (Par_JednL* unit = unit_leaf_of(other)) {
            take_unit(*own, *unit);
            push_full_scale(current_document->groups, static_cast<std::uint8_t>(other));
        }
    }
}

// The other values get the unit first, so the input is checked once they all agree.
void Par_Przyp::unit_changed(int v)
{
    share_unit(v);
    // The input's transmitter, mode, characteristic and the lines that apply follow the new unit.
    check_input(v);
}

void Par_Przyp::check_input(int v)
{
    if (Par_Wej* in = input(input_of(v))) in->check_on_assign();
}

void Par_Przyp::set_input_scale(int v, float start, int start_decimals, float end, int end_decimals)
{
    auto* in = dynamic_cast<Par_Wej1*>(input(input_of(v)));
    if (!in) return;
    auto set = [](Par_Liczba& n, float value, int decimals) {
        n.number = value;
        // Decimals outside 0 to 9 are pulled to the nearer end: 12 becomes 9 and -1 becomes 0.
        n.decimals = static_cast<std::uint8_t>(std::clamp(decimals, 0, 9));
    };
    set(*in->number_child(input_low_end), start, start_decimals);
    set(*in->number_child(input_full_scale), end, end_decimals);
}
