/*
 * Keeps an auxiliary value consistent while its type, formula and unit are edited, since each
 * restricts the others. An edit enters through menu_action, which notes the settings, lets the
 * base class carry it out, and then either puts the settings back or reads the value from its
 * input again. A changed option reaches option_changed through Par_OpD, which restores the old
 * option on refusal. The application and display position travel separately from the leaves, in
 * two image bytes in front of them.
 */
#include "model/applications/par_kand.h"

#include <algorithm>

#include "model/formula/formula_compile.h"
#include "model/functions/totalisers.h"
#include "model/inputs/par_przyp.h"
#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/units/typed_unit.h"
#include "model/values/par_form.h"
#include "model/values/par_jedn.h"
#include "model/values/par_opis.h"
#include "model/values/par_symb.h"
#include "model/values/quantities.h"
#include "model/values/value_links.h"

namespace {

const text_ref* type_options()
{
    static const text_ref options[] = {device_ref(text_temp_measurement), device_ref(text_pres_measurement),
                                       device_ref(text_other_measurement), device_ref(text_computed_value), end_ref()};
    return options;
}

// Option 0 is "Yes".
const text_ref* ignore_units_options()
{
    static const text_ref options[] = {device_ref(text_yes_auxiliary), device_ref(text_no_auxiliary), end_ref()};
    return options;
}

constexpr auto value_rows = std::to_array<help_row<auxiliary_child>>({
    {auxiliary_type, text_help_auxiliary_type},
    {auxiliary_ignore_units, text_help_auxiliary_ignore_units},
    {auxiliary_formula, no_help},
    {auxiliary_unit, text_help_value_unit},
    {auxiliary_tag, text_help_value_tag},
    {auxiliary_symbol, text_help_auxiliary_symbol},
});
static_assert(rows_in_child_order(value_rows, auxiliary_child_count));

// The Par_JednD default that goes with each type: the preferred absolute temperature or pressure unit, a
// typed unit to be entered, no unit.
constexpr std::uint8_t unit_default_of_type[auxiliary_type_count] = {0, 1, 2, 3};

// Above this, two units compare as another physical quantity or another kind (absolute or difference).
constexpr int same_quantity_limit = units_scale_differs | units_offset_differs;

}  // namespace

// One class serves both options: `which` selects the caption and the list, and later tells
// option_changed which rules to apply.
Par_OpD::Par_OpD(Par_KanD& owner, int which)
    : Par_Opcja(device_text(which == auxiliary_type ? text_type : text_ignore_units),
                which == auxiliary_type ? type_options() : ignore_units_options()),
      owner_(owner),
      which_(which)
{
}

void Par_OpD::on_change(std::uint8_t old)
{
    // The new option is already in `value` here, so the owner's type() and computed() answer for
    // the new state while it decides.
    if (!owner_.option_changed(which_, old)) value = old;
}

Par_KanD::Par_KanD(std::uint8_t index)
    : Par_Kan(static_cast<std::uint8_t>(first_auxiliary_value + index), auxiliary_child_count,
              help_column<value_rows>()),
      display_position(index)
{
    add(auxiliary_type, new Par_OpD(*this, auxiliary_type));
    add(auxiliary_ignore_units, new Par_OpD(*this, auxiliary_ignore_units));
    add(auxiliary_formula, new Par_Form(device_text(text_formula), number(), *this, auxiliary_formula));
    // The unit leaf's `value` holds the number of the process value it belongs to, such as 56 for
    // index 2. The chosen unit is in its separate `unit` field.
    add(auxiliary_unit, new Par_JednD(device_text(text_unit)))->value = number();
    add(auxiliary_tag, new Par_Opis(tag_kind::value));
    add(auxiliary_symbol, new Par_Symb());
}

// These accessors cast without a check, so they depend on the constructor having put exactly these
// types at these child indices.
Par_OpD& Par_KanD::option(int which) const { return *static_cast<Par_OpD*>(child(which)); }
Par_Form& Par_KanD::formula() const { return *static_cast<Par_Form*>(child(auxiliary_formula)); }
Par_JednD& Par_KanD::unit() const { return *static_cast<Par_JednD*>(child(auxiliary_unit)); }
Par_Symb& Par_KanD::symbol() const { return *static_cast<Par_Symb*>(child(auxiliary_symbol)); }
Par_JednL* Par_KanD::unit_leaf() { return &unit(); }
Par_Opis* Par_KanD::tag_leaf() { return static_cast<Par_Opis*>(child(auxiliary_tag)); }

std::uint8_t Par_KanD::type() const { return option(auxiliary_type).value; }

bool Par_KanD::units_checked_now() const
{
    return computed() && option(auxiliary_ignore_units).value == units_checked;
}

void Par_KanD::reset()
{
    // The group reset comes first because the lines after it adjust what it leaves. The unit is
    // set after the type has its default, since set_unit_for_type reads the type.
    Par_Gr::reset();
    option(auxiliary_ignore_units).value = units_checked;
    set_unit_for_type();
    application = no_application;
    display_position = index();
}

void Par_KanD::take_for(std::uint8_t a)
{
    // reset() would move the value to the position of its own index, which another value may hold.
    // Index 2 shown at position 5 must stay at 5, or the display order would no longer be a
    // permutation.
    const std::uint8_t position = display_position;
    reset();
    display_position = position;
    application = a;
}

// Only this value moves. The caller must first have vacated `position` among the other values and
// must rebuild the order table afterwards.
void Par_KanD::make_free(std::uint8_t position)
{
    reset();
    display_position = position;
}

void Par_KanD::transfer_own_bytes(image_cursor at, transfer_mode mode)
{
    transfer_byte(at, mode, application);
    transfer_byte(at, mode, display_position);
    // Writing stops here; the repairs below are for bytes that were read. They also look at the
    // type and the ignore-units option, so the leaves must have been read before this runs.
    if (writes_image(mode)) return;
    // The display position is checked by the group, which sees every value's.
    if (application >= application_count) application = no_application;
    if (type() >= auxiliary_type_count) option(auxiliary_type).value = type_temperature;
    if (option(auxiliary_ignore_units).value >= ignore_units_count) option(auxiliary_ignore_units).value = units_checked;
}

void Par_KanD::layout(image_cursor& cursor, transfer_mode mode)
{
    // Leaves room for the two own bytes, so the leaves start behind them. The step back in
    // values_moved must be the same size.
    cursor += 2;
    Par_Gr::layout(cursor, mode);
}

void Par_KanD::values_moved(transfer_mode mode)
{
    // Without an image position there is nothing to transfer yet.
    if (image_position_) transfer_own_bytes(image_position_ - 2, mode);
}

std::uint8_t Par_KanD::signal_kind() { return application == no_application ? 0 : signal_kind_of_input(); }

// Bit 0 tells that the value is in use by an application.
std::uint8_t Par_KanD::value_flags()
{
    std::uint8_t flags = value_auxiliary;
    if (application != no_application) flags |= 1;
    if (units_checked_now()) flags |= value_formula_with_units;
    return flags;
}

std::uint8_t Par_KanD::input_category()
{
    if (application == no_application) return input_none;
    // A computed value falls to the default: it takes no input, like a free one.
    switch (type()) {
    case type_temperature: return input_temperature;
    case type_pressure: return input_pressure;
    case type_other: return input_flow_or_other;
    default: return input_none;
    }
}

void Par_KanD::draw_symbol(int x, int y, std::uint8_t style)
{
    lcd_set_font(style & 3);
    lcd_draw_text(current_document->lcd, x, y, symbol().text());
}

std::string Par_KanD::symbol_text() { return symbol().text(); }

bool Par_KanD::has_symbol(std::string_view text)
{
    if (application != current_walk.walked_application) return false;
    const std::array<char, 3>& own = symbol().symbol;
    // A shorter text is padded with zero bytes and a longer one is cut: "T" matches only a symbol
    // of the single character T, while "Tab" matches the symbol Ta. An empty text matches an empty
    // symbol.
    for (std::size_t i = 0; i < 2; ++i)
        if (own[i] != (i < text.size() ? text[i] : '\0')) return false;
    return true;
}

void Par_KanD::device_symbol(std::string& out) { out += symbol().text(); }

line_availability Par_KanD::available()
{
    return application == current_walk.walked_application ? line_active : line_inactive;
}

bool Par_KanD::child_available(int i)
{
    if (!computed() && (i == auxiliary_ignore_units || i == auxiliary_formula)) return false;
    if (i == auxiliary_unit) {
        // While no input links are registered, the unit stays available.
        value_input_links* inputs = current_document->groups.value_inputs;
        return !(inputs && inputs->protocol_input(number()));
    }
    return true;
}

void Par_KanD::set_unit_for_type()
{
    // The clamp keeps the table access in range for a type past the list: a type of 7 would use
    // the entry of a computed value.
    unit().set_default(unit_default_of_type[std::min<std::uint8_t>(type(), type_computed)]);
}

// A record with a text becomes a typed unit, a record that the table does not know becomes an
// empty typed unit, and any other becomes a table entry.
void Par_KanD::set_unit_from(const unit_record& record)
{
    Par_JednD& leaf = unit();
    if (!record.text.empty()) {
        leaf.set_typed(record.text);
        return;
    }
    // The entry of the same scale among the units of the quantity, else the quantity's first.
    const unit_table& table = *current_document->units;
    const int first = table.find_record(record);
    if (first == unit_not_found) {
        leaf.set_typed("");
        return;
    }
    const unit_range range = table.range(first);
    // The entry found stands as the fallback. The loop replaces it with the first entry in the
    // range that compares equal to the record, if there is one.
    leaf.unit = static_cast<std::uint8_t>(first);
    for (int u = range.first; u < range.first + range.count; ++u) {
        if (compare_units(table.record(u), record) == 0) {
            leaf.unit = static_cast<std::uint8_t>(u);
            return;
        }
    }
}

void Par_KanD::take_formula_unit(const unit_record& unit)
{
    // A measured value, or one that ignores units, keeps the unit it has.
    if (units_checked_now()) set_unit_from(unit);
}

void Par_KanD::recount_formula() { current_document->formulas.rebuild_values(value_bit(number())); }

// Returns false only when the user declines to lose a formula that fails the unit check. At that
// point nothing but the option itself has changed, so restoring it in Par_OpD undoes the whole
// edit.
bool Par_KanD::option_changed(int which, std::uint8_t)
{
    if (which == auxiliary_type) {
        // A measured value keeps no formula; one that already reads "0" needs no reset. The unit
        // default follows last, because it replaces whatever unit the former type had.
        if (!computed() && formula().text() != "0") formula().reset();
        if (computed()) option(auxiliary_ignore_units).value = units_checked;
        set_unit_for_type();
    } else if (option(auxiliary_ignore_units).value == units_ignored) {
        // The unit stays as a text, which numbers alone can carry.
        std::string text = unit().text();
        // A unit text too long for a typed unit is dropped entirely, not shortened, since a cut
        // text could read as another unit.
        if (text.size() > typed_unit_max_length) text.clear();
        unit().set_typed(text);
    } else {
        formula_book& formulas = current_document->formulas;
        // Turning the check on compiles the existing formula again with units. On success the
        // value takes the unit of the result. On failure, if the user agrees, the formula is reset
        // and the unit goes back to the default of the type.
        const compiled_formula checked = compile_coded_formula(
            formulas.coded(formula().pool_index()), number(), check_mode{true, require_nothing}, formulas.environment());
        if (checked.error) {
            if (!device_message_box(device_text(text_formula_not_in_this_mode), message_yes_no)) return false;
            formula().reset();
            set_unit_for_type();
        } else {
            set_unit_from(checked.unit);
        }
    }
    recount_formula();
    return true;
}

Par_KanD::kept_settings Par_KanD::keep() const
{
    // The coded formula is copied into a string of its own, so a later edit of the pool cannot
    // alter what was kept.
    return {type(), option(auxiliary_ignore_units).value, unit().unit, unit().typed,
            std::string(current_document->formulas.coded(formula().pool_index())), unit().record()};
}

void Par_KanD::put_back(const kept_settings& kept)
{
    // The options are assigned directly, not through on_change, whose rules would reset the
    // formula and unit being restored. The kept record is not written back: it serves only the
    // comparison in menu_action.
    option(auxiliary_type).value = kept.type;
    option(auxiliary_ignore_units).value = kept.ignore_units;
    unit().unit = kept.unit;
    unit().typed = kept.typed;
    current_document->formulas.reset(formula().pool_index(), kept.coded_formula);
    recount_formula();
}

// Use in a formula refuses the change outright and is tested before the question about totalisers,
// so the user is not asked in vain. `answer` is altered only once the totalisers have been
// switched off.
bool Par_KanD::unit_change_allowed(std::uint8_t& answer)
{
    group_registry& groups = current_document->groups;
    if (groups.formulas && groups.formulas->used_in_formula(number())) {
        device_message_box(device_text(text_quantity_in_formula), message_ok);
        return false;
    }
    if (groups.totaliser_menu && groups.totaliser_menu->totaliser_mask(number()) != 0) {
        if (!device_message_box(device_text(text_totalisers_go_off), message_yes_no)) return false;
        switch_off_totalisers_of(number());
        answer = answer_structure;
    }
    return true;
}

void Par_KanD::read_from_input_again()
{
    value_input_links* links = current_document->groups.value_inputs;
    if (!links) return;
    // The release comes first, and also happens for a value that has become computed, which must
    // not stay tied to an input. A measured value gets the same input back only if the links no
    // longer object, judged with its new type and unit.
    const std::uint8_t input = links->release_input(number());
    if (computed() || input == no_input) return;
    if (links->assignment_refusal(number(), input) != 0) return;
    links->assign_input(number(), input);
    links->check_input(number());
}

std::uint8_t Par_KanD::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // A caption, a hint or an option list changes nothing.
    const std::uint8_t operation = current_document->operation;
    if (operation != operation_edit && operation != operation_popup_done) return Par_Kan::menu_action(a, b, c);

    tree_context& doc = *current_document;
    // When a pop-up finishes, the comparison must start from the settings before it opened,
    // because the pop-up may already have changed the value. In other cases the present settings
    // serve.
    const kept_settings before =
        operation == operation_popup_done && before_popup_ ? *std::move(before_popup_) : keep();
    // A moved-from optional still counts as holding a value, so it must be emptied explicitly, or
    // a later pop-up could start from stale settings.
    before_popup_.reset();
    const bool was_computed = before.type == type_computed;
    const int popups = doc.popups.count();
    std::uint8_t answer = Par_Kan::menu_action(a, b, c);
    // What follows may move the value's input: more than its own leaf changes.
    current_walk.edited = {};
    // A higher count means that this edit opened a pop-up. This must be noted before the early
    // return below, since the edit may answer that nothing has changed so far.
    if (doc.popups.count() > popups) before_popup_ = before;
    if (answer == answer_nothing) return answer;
    // A change of scale or offset alone passes without questions, such as from one pressure unit
    // to another. From a temperature to a pressure, unit_change_allowed decides.
    if (compare_units(before.record, unit().record()) > same_quantity_limit && !unit_change_allowed(answer)) {
        put_back(before);
        return answer_nothing;
    }
    // Runs only once the change stands, so a refused edit leaves the input assignment untouched.
    read_from_input_again();
    // Switching between measured and computed changes which children are available, so the caller
    // is told that the structure changed.
    return was_computed != computed() ? std::uint8_t{answer_structure} : answer;
}
