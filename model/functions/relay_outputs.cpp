/*
 * Models each relay as a group ruled by its mode, which decides the lines on offer, the number of
 * active states and whether a formula is kept. A mode chosen by the user is judged in on_change,
 * which can put the old one back, while set_mode changes it without questions. Both end in the
 * same active-state rule. Use counters, raised by use and lowered by release, hold a mode fixed
 * against the user while they are above zero. The pulse totaliser is a value and variant pair
 * picked from the document's list.
 */
#include "model/functions/relay_outputs.h"

#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/values/par_form.h"
#include "model/values/value_names.h"

namespace {

constexpr std::size_t totaliser_name_length = 10;
constexpr std::uint8_t active_state_count = 3;
constexpr std::uint8_t non_latched_active_state_count = 2;   // Closed and Open

const text_ref* mode_options()
{
    static const text_ref options[] = {device_ref(text_off_relay), device_ref(text_latched),
                                       device_ref(text_non_latched), fixed_ref("---"), device_ref(text_pulse_out),
                                       end_ref()};
    return options;
}

const text_ref* active_state_options()
{
    // Pulsing has to stay last: a count of two then hides it and leaves the other two positions as
    // they are.
    static const text_ref options[] = {device_ref(text_closed_relay), device_ref(text_open_relay),
                                       device_ref(text_pulsing), end_ref()};
    return options;
}

// "&" shows as a space on the device.
const text_ref* pulse_weight_options()
{
    static const text_ref options[] = {fixed_ref("10&000"), fixed_ref("1&000"), fixed_ref("100"),
                                       fixed_ref("10"),     fixed_ref("1"),     fixed_ref("0.1"),
                                       fixed_ref("0.01"),   fixed_ref("0.001"), fixed_ref("0.0001"),
                                       end_ref()};
    return options;
}

constexpr auto relay_rows = std::to_array<help_row<relay_child>>({
    {relay_mode_line, text_help_relay_mode},
    {relay_active_state_line, text_help_relay_active_state},
    {relay_formula_line, text_help_relay_formula},
    {relay_totaliser_line, no_help},
    {relay_pulse_weight_line, no_help},
});
static_assert(rows_in_child_order(relay_rows, relay_child_count));

// The name of totaliser `variant` of value v as the pulse outputs show it: "A.TotH:qm ".
std::string totaliser_name(std::uint8_t v, std::uint8_t variant)
{
    std::string name(totaliser_name_length, ' ');
    short_value_name(v, name, variant);
    name.resize(totaliser_name_length);
    return name;
}

// Changes the count alone; a caller that also wants a hidden choice replaced uses
// apply_active_state_rule.
void set_active_state_count(Par_Opcja& active_state, std::uint8_t mode)
{
    active_state.count = mode == relay_non_latched ? non_latched_active_state_count : active_state_count;
}

}  // namespace

Par_TrPk::Par_TrPk(Par_Opcja& active_state, Par_Form& formula)
    : Par_Opcja(device_text(text_mode_relay), mode_options()), active_state_(active_state), formula_(formula)
{
}

std::uint8_t Par_TrPk::transfer(image_cursor& cursor, transfer_mode mode)
{
    Par_Opcja::transfer(cursor, mode);
    // The count follows the mode just moved, but the active state keeps its stored value.
    set_active_state_count(active_state_, value);
    return 0;
}

std::uint8_t Par_TrPk::option_available() { return value == relay_formula ? 0 : 1; }

void Par_TrPk::apply_active_state_rule()
{
    set_active_state_count(active_state_, value);
    // Pulsing lies outside the two states left for a non-latched relay, so it falls back to
    // Closed; the other states are kept.
    if (value == relay_non_latched && active_state_.value == active_pulsing) active_state_.value = active_closed;
}

// On entry value already holds the new mode and old the one before it, so refusing a change means
// writing old back.
void Par_TrPk::on_change(std::uint8_t old)
{
    // A relay in use keeps its mode, and the formula question is not reached. The old mode picks
    // the wording: signalling for latched, control for the rest.
    if (usage != 0) {
        const std::string message =
            std::string(device_text(text_mode_in_use)) +
            device_text(old == relay_latched ? text_used_for_signalling : text_used_for_control) +
            device_text(text_unassign_first);
        device_message_box(message.c_str(), message_ok);
        value = old;
    } else if (old == relay_formula && value != relay_formula && formula_.text() != "0") {
        // Leaving formula mode drops the formula, so a text other than the default "0" is given up
        // only on a yes; otherwise the mode goes back.
        if (device_message_box(device_text(text_formula_removed), message_yes_no))
            formula_.reset();
        else
            value = old;
    }
    // Runs after a refusal as well, so the count fits whichever mode was kept.
    apply_active_state_rule();
}

Par_WybSum::Par_WybSum() : Par_Poj(device_text(text_pulse_totaliser)) {}

void Par_WybSum::reset()
{
    value = 255;
    variant = 0;
}

std::uint8_t Par_WybSum::transfer(image_cursor& cursor, transfer_mode mode)
{
    // The value goes before the variant; this order is the image's layout and must stay the same
    // for reading and writing.
    transfer_byte(cursor, mode, value);
    transfer_byte(cursor, mode, variant);
    return 0;
}

bool Par_WybSum::valid() const
{
    const tree_context& doc = *current_document;
    // The limits are tested before the table is indexed and before variant is used as a shift
    // below.
    if (value >= process_value_count || variant >= no_variant || !doc.values[value].value) return false;
    if (!(doc.values[value].value->value_flags() & value_activity)) return false;
    const int mask = doc.groups.totaliser_menu ? doc.groups.totaliser_menu->totaliser_mask(value) : 0;
    // Each variant has its own bit: variant 2 needs bit value 4 in the mask. Without a totaliser
    // menu the mask is 0 and no pair is valid.
    return (mask & (1 << variant)) != 0;
}

bool Par_WybSum::report_line(std::string& buffer)
{
    buffer = std::string(name()) + " -> " + (valid() ? totaliser_name(value, variant) : device_text(text_no_totaliser));
    return true;
}

void Par_WybSum::fill()
{
    tree_context& doc = *current_document;
    const auto pairs = doc.totaliser_pair_list();
    doc.chosen_index = 255;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [v, g] = pairs[k];
        doc.option_list.push_back(v == 255 ? device_text(text_no_totaliser) : totaliser_name(v, g));
        if (v == value && g == variant) doc.chosen_index = static_cast<std::uint8_t>(k);
    }
    // When no pair matches, the last one is marked: with five pairs the index becomes 4. An empty
    // list leaves 255, which apply turns down.
    if (doc.chosen_index == 255 && !pairs.empty()) doc.chosen_index = static_cast<std::uint8_t>(pairs.size() - 1);
}

std::uint8_t Par_WybSum::apply()
{
    tree_context& doc = *current_document;
    const auto pairs = doc.totaliser_pair_list();
    if (doc.chosen_index >= pairs.size()) return answer_nothing;
    auto [v, g] = pairs[doc.chosen_index];
    // None is stored with variant 0, as reset leaves it, so choosing it again counts as no change.
    if (v == 255) g = 0;
    if (v == value && g == variant) return answer_nothing;
    value = v;
    variant = g;
    return answer_value_changed;
}

Par_Pk::Par_Pk(std::uint8_t index) : Par_Gr("", relay_child_count, help_column<relay_rows>()), index_(index)
{
    // The active state and the formula are made before the mode line, which keeps references to
    // both.
    auto* active_state = new Par_Opcja(device_text(text_active), active_state_options());
    auto* formula = new Par_Form("", static_cast<std::uint8_t>(formula_relay_owner + index), *this, relay_formula_line);
    add(relay_mode_line, new Par_TrPk(*active_state, *formula));
    add(relay_active_state_line, active_state);
    add(relay_formula_line, formula);
    add(relay_totaliser_line, new Par_WybSum());
    add(relay_pulse_weight_line, new Par_Opcja(device_text(text_pulse_weight), pulse_weight_options()));
}

// These four casts are unchecked and rest on the types the constructor adds at each line.
Par_TrPk* Par_Pk::mode() const { return static_cast<Par_TrPk*>(child(relay_mode_line)); }
Par_Opcja* Par_Pk::active_state() const { return static_cast<Par_Opcja*>(child(relay_active_state_line)); }
Par_Form* Par_Pk::formula() const { return static_cast<Par_Form*>(child(relay_formula_line)); }
Par_WybSum* Par_Pk::totaliser() const { return static_cast<Par_WybSum*>(child(relay_totaliser_line)); }

std::uint8_t Par_Pk::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // Only the option count: a walk shows the settings, it does not change them.
    set_active_state_count(*active_state(), mode()->value);
    return Par_Gr::menu_action(a, b, c);
}

void Par_Pk::name_text(std::string& buffer)
{
    buffer = device_text(text_output_name);
    // The text's last character is overwritten by the relay's digit, so index 2 shows as 3. One
    // digit is all there is room for.
    if (!buffer.empty()) buffer.back() = static_cast<char>('1' + index_);
    if (mode()->value == relay_off) return;
    std::string mode_text;
    mode()->value_text(mode_text, 0);
    buffer += " [" + mode_text + "]";
}

bool Par_Pk::child_available(int c)
{
    const std::uint8_t m = mode()->value;
    switch (c) {
    case relay_mode_line: return true;
    case relay_active_state_line: return m == relay_latched || m == relay_non_latched;
    case relay_formula_line: return m == relay_formula;
    // The totaliser and the pulse weight share this case.
    default: return m == relay_pulse_out;
    }
}

line_availability Par_Pk::available() { return mode()->value == relay_off ? line_unreported : line_active; }

Par_MPk::Par_MPk() : Par_Gr(device_text(text_relay_outputs), relay_count)
{
    for (std::uint8_t r = 0; r < relay_count; ++r) add(r, new Par_Pk(r));
    current_document->groups.relay_outputs = this;
}

Par_MPk::~Par_MPk()
{
    // The document may already be gone, or may hold a later group, whose entry must stay.
    if (current_document && current_document->groups.relay_outputs == this)
        current_document->groups.relay_outputs = nullptr;
}

void Par_MPk::layout(image_cursor& cursor, transfer_mode mode)
{
    // Uses counted for the earlier settings would keep modes locked. They are cleared before the
    // group's layout runs, so that uses counted during the read are not lost.
    if (mode == transfer_read_tree)
        for (int r = 0; r < relay_count; ++r) relay(r)->mode()->usage = 0;
    Par_Gr::layout(cursor, mode);
}

Par_Pk* Par_MPk::relay(int r) const { return static_cast<Par_Pk*>(child(r)); }

std::uint8_t Par_MPk::mode_of(int r) const
{
    // An index out of range reads as a relay that is off.
    return r >= 0 && r < relay_count ? relay(r)->mode()->value : std::uint8_t{relay_off};
}

std::uint32_t Par_MPk::usage_of(int r) const { return r >= 0 && r < relay_count ? relay(r)->mode()->usage : 0; }

// Asks nothing and looks at neither the use counter nor the formula, so a formula stays stored
// when the mode moves away from it.
void Par_MPk::set_mode(int r, std::uint8_t m)
{
    if (r < 0 || r >= relay_count) return;
    Par_TrPk& mode = *relay(r)->mode();
    if (mode.value == m) return;
    mode.value = m;
    mode.apply_active_state_rule();
}

// Each use needs one release later, or the user can no longer change the mode.
void Par_MPk::use(int r)
{
    if (r >= 0 && r < relay_count) ++relay(r)->mode()->usage;
}

void Par_MPk::release(int r)
{
    if (r < 0 || r >= relay_count) return;
    std::uint32_t& usage = relay(r)->mode()->usage;
    // Stops at zero, since the unsigned counter would wrap to 4294967295 and lock the mode.
    if (usage > 0) --usage;
}
