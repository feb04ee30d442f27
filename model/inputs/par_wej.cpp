/*
 * Holds the settings of each measuring input and the group that lists all inputs. One table says
 * in which modes each child applies and where the menu shows it; the applicability test and the
 * row order both read it. What is measured comes from the assignment tables, how it is measured
 * from the input's own mode line, and most answers combine the two. When an assignment changes,
 * the input brings transmitter, mode and characteristic into line with the new value and then lets
 * its reactions follow. Inputs enter themselves in the current document, which must therefore
 * exist before they are built.
 */
#include "model/inputs/par_wej.h"

#include <array>

#include "model/inputs/assignment_lines.h"
#include "model/inputs/input_leaves.h"
#include "model/inputs/par_przyp.h"
#include "model/inputs/par_reak.h"
#include "model/params/par_liczlis.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/values/par_jedn.h"
#include "model/values/par_jednw.h"
#include "model/values/par_kan.h"
#include "model/values/quantities.h"
#include "model/values/value_names.h"

namespace {

// The kinds are used in two ways: input_kind_of derives one from the input's position,
// signal_group from the mode chosen.
constexpr std::uint8_t input_kind_current = 0;
constexpr std::uint8_t input_kind_thermometer = 1;
constexpr std::uint8_t input_kind_digital = 2;
constexpr float default_closed_value = 1.0f;
constexpr float default_full_scale = 100.0f;
constexpr float default_multiplier = 1.0f;

constexpr int own_name = -1;   // the child names itself

// The modes as a set: bit m stands for mode m.
template <class... Modes>
constexpr std::uint8_t modes(Modes... m)
{
    // For modes 1 and 3 this gives 2 | 8 = 10. The result is one byte, so only modes 0 to 7 fit in
    // a set.
    return static_cast<std::uint8_t>(((1u << m) | ...));
}
constexpr std::uint8_t current_modes = modes(mode_4_20mA, mode_0_20mA);
constexpr std::uint8_t thermometer_modes = modes(mode_pt100, mode_ni100);
constexpr std::uint8_t analog_modes = current_modes | thermometer_modes;
constexpr std::uint8_t counting_modes = modes(mode_frequency, mode_pulse);
// Sets the lowest input_mode_count bits; seven modes, for example, would give 127.
constexpr std::uint8_t every_mode = (1u << input_mode_count) - 1;

// One row per child. `modes`: the modes the child applies in. `menu_row`: the menu shows the
// transmitter before the characteristic and the cutoff after the scale. `name`, `minimum`, `maximum`:
// of the number and option children the group makes itself.
struct input_row {
    input_child child;
    int help;
    std::uint8_t modes;
    int menu_row;
    int name;
    float minimum;
    // For the two characteristic points the constructor takes only the minimum from the table, so
    // their maximum of 0 is no limit in force.
    float maximum;
};
constexpr auto input_rows = std::to_array<input_row>({
    {input_mode_line, text_help_input_mode, every_mode, 0, own_name, 0, 0},
    {input_unit, text_help_input_unit, current_modes | counting_modes | modes(mode_state), 1, text_unit, 0, 0},
    {input_pulse_weight, text_help_input_pulse_weight, modes(mode_pulse), 2, own_name, 0, 0},
    {input_closed_value, text_help_input_closed_value, modes(mode_state), 3, text_closed, -no_limit, no_limit},
    {input_open_value, text_help_input_open_value, modes(mode_state), 4, text_open, -no_limit, no_limit},
    {input_when_closed, no_help, modes(mode_state), 5, own_name, 0, 0},
    {input_when_open, no_help, modes(mode_state), 6, own_name, 0, 0},
    {input_characteristic, no_help, current_modes | modes(mode_frequency), 8, own_name, 0, 0},
    {input_first_point, text_help_input_point, modes(mode_frequency), 9, own_name, -no_limit, 0},
    {input_second_point, text_help_input_point, modes(mode_frequency), 10, own_name, -no_limit, 0},
    {input_cutoff, text_help_input_cutoff, current_modes | counting_modes, 13, text_cutoff, 0.0f, no_limit},
    {input_transmitter, text_help_input_transmitter, current_modes, 7, text_transmitter, 0, 0},
    {input_low_end, text_help_input_low_end, current_modes, 11, own_name, 0, 0},
    // Named "20 mA" in every language.
    {input_full_scale, text_help_input_full_scale, current_modes, 12, own_name, -no_limit, no_limit},
    {input_multiplier, text_help_input_multiplier, thermometer_modes, 14, text_multiplier, 0, 0},
    {input_adjustment, text_help_input_adjustment, thermometer_modes, 15, text_adjustment, -no_limit, no_limit},
    {input_filter, text_help_input_filter, analog_modes, 16, text_filter, 0, 0},
    {input_fail_value, text_help_input_fail_value, analog_modes, 17, text_fail_value, -9999.0f, 99999.0f},
    {input_on_failure, no_help, analog_modes, 18, own_name, 0, 0},
});
// row_of and child_applies subscript the table with the child number, so a row out of order would
// give a child the modes and limits of another.
static_assert(rows_in_child_order(input_rows, input_child_count) && rows_form_menu(input_rows));

// The reverse of menu_row: menu row 7 gives the transmitter, row 8 the characteristic and row 13
// the cutoff.
constexpr std::array<int, input_child_count> row_children = children_by_menu_row(input_rows);

const input_row& row_of(input_child c) { return input_rows[static_cast<std::size_t>(c)]; }
// Only for children whose row holds a text number; own_name is -1 and no text to look up.
const char* name_of(input_child c) { return device_text(row_of(c).name); }

const text_ref* cutoff_options()
{
    static const text_ref options[] = {device_ref(text_cutoff_none), device_ref(text_cutoff_enter), end_ref()};
    return options;
}

const text_ref* transmitter_options()
{
    static const text_ref options[] = {device_ref(text_absolute), device_ref(text_gauge), end_ref()};
    return options;
}

const text_ref* filter_options()
{
    static const text_ref options[] = {device_ref(text_off_input), fixed_ref("2 s"), fixed_ref("5 s"),
                                       fixed_ref("10 s"), fixed_ref("20 s"), fixed_ref("30 s"), fixed_ref("1 min"),
                                       device_ref(text_2_mins_input), device_ref(text_3_mins_admin),
                                       device_ref(text_5_mins_admin), end_ref()};
    return options;
}

const text_ref* fail_value_options()
{
    static const text_ref options[] = {device_ref(text_fail_value_none), device_ref(text_last_result),
                                       device_ref(text_fail_value_enter), end_ref()};
    return options;
}

// Positions in the option lists above: "enter" is option 1 of the cutoff but option 2 of the fail
// value, after "none" and "last result". Reordering a list means changing its constant too.
constexpr std::uint8_t cutoff_in_force = 1;
constexpr std::uint8_t fail_value_in_force = 2;

// The limits come from the child's row; the unit is given as a code that stands for input k, not
// as a fixed unit.
Par_Liczba* input_number(input_child c, std::uint8_t k)
{
    return new Par_Liczba(name_of(c), static_cast<std::uint8_t>(input_unit_code(k)), 5, selectable_decimals,
                          row_of(c).minimum, row_of(c).maximum);
}

Par_Kan* value_object(std::uint8_t v) { return process_value_object(v); }

// With form 'a', "bar|a" matches, while "bar|g" and a bare "|a" do not: at least one character
// must precede the bar sign.
bool is_pressure_unit_text_form(const std::string& text, char form)
{
    return text.size() > 2 && text[text.size() - 2] == '|' && text.back() == form;
}

}  // namespace

// Inputs are numbered with the current inputs first, then the thermometer inputs, then the digital
// ones. With 6 analog inputs of which 2 are for thermometers, 0 to 3 are current, 4 and 5
// thermometer, and 6 onwards digital.
std::uint8_t input_kind_of(int k)
{
    const tree_context& doc = *current_document;
    if (k < doc.analog_input_count - doc.rtd_input_count) return input_kind_current;
    return k < doc.analog_input_count ? input_kind_thermometer : input_kind_digital;
}

// Each default must be a mode that mode_suits_input accepts for the same input, since
// check_on_assign falls back on it without testing again.
std::uint8_t default_mode_of(int k)
{
    switch (input_kind_of(k)) {
    case input_kind_current: return mode_4_20mA;
    case input_kind_thermometer: return mode_pt100;
    default: return mode_frequency;
    }
}

bool mode_suits_input(int k, std::uint8_t m)
{
    switch (input_kind_of(k)) {
    case input_kind_current: return m == mode_4_20mA || m == mode_0_20mA;
    case input_kind_thermometer: return m == mode_pt100 || m == mode_ni100;
    // Relies on the digital modes being the last of the enumeration, from mode_frequency up.
    default: return m >= mode_frequency && m < input_mode_count;
    }
}

// Null without a document, for a number out of range, and for an input that is not built or
// already destroyed.
Par_Wej* input_of_document(int k)
{
    return current_document && k >= 0 && k < input_count_limit ? current_document->groups.inputs[static_cast<std::size_t>(k)]
                                                               : nullptr;
}

Par_Wej::Par_Wej(std::uint8_t number, std::uint8_t count, const text_ref* help)
    : Par_Gr("", count, help), number_(number)
{
    // The base gets an empty name because name_text makes the numbered one on request. A number
    // past the limit is not entered in the document.
    if (number_ < input_count_limit) current_document->groups.inputs[number_] = this;
}

Par_Wej::~Par_Wej()
{
    // The slot is cleared only while it still points here, so destroying an old input cannot
    // remove a newer one that took the same number. The document may already be gone.
    if (number_ < input_count_limit && current_document && current_document->groups.inputs[number_] == this)
        current_document->groups.inputs[number_] = nullptr;
}

void Par_Wej::name_text(std::string& buffer) { buffer = numbered_name(device_text(text_input_name), number_); }

// The assignment is looked up once, here, so it has to be built before the inputs. Without it the
// input has no value and category 0, as if it were free.
Par_Wej1::Par_Wej1(std::uint8_t number)
    : Par_Wej(number, input_child_count, help_column<input_rows>()), assignment_(input_assignment_of_document())
{
    add(input_mode_line, new Par_TrWej(*this));
    add(input_unit, new Par_JednW(name_of(input_unit), no_value));
    add(input_pulse_weight, new Par_Imp(*this));
    add(input_closed_value, input_number(input_closed_value, number));
    add(input_open_value, input_number(input_open_value, number));
    add(input_when_closed, new Par_Reak(*this, reaction_when_closed, input_when_closed));
    add(input_when_open, new Par_Reak(*this, reaction_when_open, input_when_open));
    add(input_characteristic, new Par_Chka(*this));
    // Second unit of both characteristic points, whose first is that of the input.
    const std::uint8_t hertz = unit_code_of("Hz");
    add(input_first_point, new Par_Liczba2(input_unit_code(number), row_of(input_first_point).minimum, hertz));
    add(input_second_point, new Par_Liczba2(input_unit_code(number), row_of(input_second_point).minimum, hertz));
    add(input_cutoff, new Par_Liczba(name_of(input_cutoff), cutoff_options(), cutoff_in_force, input_unit_code(number),
                                     5, selectable_decimals, row_of(input_cutoff).minimum,
                                     row_of(input_cutoff).maximum));
    add(input_transmitter, new Par_Opcja(name_of(input_transmitter), transmitter_options()));
    add(input_low_end, new Par_ZakrL(*this));
    add(input_full_scale, new Par_Liczba("20 mA", input_unit_code(number), 5, selectable_decimals,
                                         row_of(input_full_scale).minimum, row_of(input_full_scale).maximum));
    add(input_multiplier, new Par_LiczLis(name_of(input_multiplier), 1, 11, 2, list_one_digit_below_ten));
    add(input_adjustment, new Par_Liczba(name_of(input_adjustment), unit_code_of("`R"), 4, 2,
                                         row_of(input_adjustment).minimum, row_of(input_adjustment).maximum));
    add(input_filter, new Par_Opcja(name_of(input_filter), filter_options()));
    add(input_fail_value, new Par_Liczba(name_of(input_fail_value), fail_value_options(), fail_value_in_force,
                                         input_unit_code(number), 5, selectable_decimals,
                                         row_of(input_fail_value).minimum, row_of(input_fail_value).maximum));
    add(input_on_failure, new Par_Reak(*this, reaction_on_failure, input_on_failure));
}

// These casts are unchecked: each relies on the type the constructor added at that place, so the
// two must be changed together.
Par_TrWej* Par_Wej1::mode_line() const { return static_cast<Par_TrWej*>(child(input_mode_line)); }
Par_Imp* Par_Wej1::pulse_weight() const { return static_cast<Par_Imp*>(child(input_pulse_weight)); }
Par_Chka* Par_Wej1::characteristic() const { return static_cast<Par_Chka*>(child(input_characteristic)); }
Par_Opcja* Par_Wej1::transmitter() const { return static_cast<Par_Opcja*>(child(input_transmitter)); }
Par_Liczba* Par_Wej1::number_child(input_child c) const { return static_cast<Par_Liczba*>(child(c)); }
Par_Reak* Par_Wej1::reaction(input_child c) const { return static_cast<Par_Reak*>(child(c)); }
Par_JednW* Par_Wej1::unit_line() { return static_cast<Par_JednW*>(child(input_unit)); }

std::uint8_t Par_Wej1::mode() const { return mode_line()->value; }

std::uint8_t Par_Wej1::assigned_value() const
{
    return assignment_ ? assignment_->assigned_value(number()) : no_value;
}

std::uint8_t Par_Wej1::category() const { return assignment_ ? assignment_->category_of(number()) : 0; }

void Par_Wej1::reset()
{
    // The general reset goes first so that the defaults set below are what remains.
    Par_Gr::reset();
    number_child(input_closed_value)->number = default_closed_value;
    static_cast<Par_Liczba2*>(child(input_first_point))->second = 0.0f;
    number_child(input_full_scale)->number = default_full_scale;
    number_child(input_multiplier)->number = default_multiplier;
    characteristic()->stored = 0;
    // The default differs by input: 4-20 mA, Pt100 or frequency, by the kind its number gives.
    mode_line()->value = default_mode_of(number());
}

// Depends on the order of the modes: current up to mode_0_20mA, thermometers up to mode_ni100,
// digital after that.
std::uint8_t Par_Wej1::signal_group()
{
    const std::uint8_t m = mode();
    if (m <= mode_0_20mA) return input_kind_current;
    return m <= mode_ni100 ? input_kind_thermometer : input_kind_digital;
}

std::string Par_Wej1::input_unit_text()
{
    const std::uint8_t v = assigned_value();
    std::string text = process_value_unit(v);
    // Other modes and categories show the unit of the value unchanged.
    if (mode() > mode_0_20mA || category() != input_pressure) return text;
    // A current pressure input shows the pressure as its transmitter measures it.
    const bool gauge = transmitter()->value == transmitter_gauge;
    // The form to be replaced is the one the transmitter does not measure. With a gauge
    // transmitter a value in "bar|a" becomes "bar|g"; a value already in "bar|g" does not match
    // and is returned as it is.
    const char from = gauge ? 'a' : 'g';
    if (!is_pressure_unit_text_form(text, from)) return text;
    std::string other = text;
    other.back() = gauge ? 'g' : 'a';
    const unit_table& units = *current_document->units;
    const int found = units.find_text(other, false);
    // 0 means that the table has no such unit; then the text of the value's own unit is shown.
    return found != 0 ? std::string(units.text(found)) : text;
}

// An input without a value, or whose value has no unit leaf, counts as absolute.
void Par_Wej1::transmitter_from_unit()
{
    Par_Kan* value = value_object(assigned_value());
    const Par_JednL* unit = value ? value->unit_leaf() : nullptr;
    const bool gauge = unit && current_document->units->is_gauge(unit->unit);
    transmitter()->value = gauge ? transmitter_gauge : transmitter_absolute;
}

// The scale of the value's unit if that is a plain frequency, otherwise 0, which callers take as
// "not a frequency". A unit with a text of its own is not taken as one, whatever its exponents.
float Par_Wej1::frequency_unit_scale()
{
    Par_Kan* value = value_object(assigned_value());
    if (!value || !value->unit_leaf()) return 0.0f;
    const unit_record unit = value->unit_leaf()->record();
    if (!unit.text.empty()) return 0.0f;
    // Exponent -1 in the first dimension and 0 in the other four; the comparison is exact.
    static constexpr std::array<float, unit_dimension_count> frequency = {-1, 0, 0, 0, 0};
    return unit.exponents == frequency ? unit.scale : 0.0f;
}

bool Par_Wej1::child_applies(int c)
{
    // Tested before the mode is looked at, so the mode line stays reachable even when the stored
    // mode is out of range.
    if (c == input_mode_line) return true;
    if (c < 0 || c >= input_child_count) return false;
    const std::uint8_t m = mode();
    // An out-of-range mode is rejected before it is used as a shift count. With a valid one, the
    // child's bit must be set in its row: the pulse weight, for instance, passes only in
    // mode_pulse.
    if (m >= input_mode_count || !(input_rows[static_cast<std::size_t>(c)].modes & (1u << m))) return false;
    switch (c) {
    case input_low_end:
    // Both ends of the scale go with stored characteristics 0 and 1; any higher number hides them.
    case input_full_scale: return characteristic()->stored <= 1;
    case input_first_point:
    // When the value is itself a frequency, no points are needed to convert the measured one.
    case input_second_point: return characteristic()->stored <= 1 && frequency_unit_scale() == 0.0f;
    case input_pulse_weight: return frequency_unit_scale() == 0.0f;
    case input_transmitter: return category() == input_pressure;
    case input_cutoff: return category() == input_flow_or_other;
    default: return true;
    }
}

int Par_Wej1::input_row_child(int row) const
{
    // A row outside the table is handed back unchanged.
    return row >= 0 && row < input_child_count ? row_children[static_cast<std::size_t>(row)] : row;
}

bool Par_Wej1::only_auxiliary_values() const { return assignment_ && assignment_->only_auxiliary_values(number()); }

// Asked by the reactions through selectors_wanted. A free input wants no relays, whatever its
// mode.
bool Par_Wej1::reaction_wanted(int c) { return category() != 0 && child_applies(c); }

// Has to run after each change of category or mode, as both decide whether a reaction applies.
void Par_Wej1::refresh_applicable(bool reading)
{
    for (input_child c : {input_when_closed, input_when_open, input_on_failure}) reaction(c)->follow_owner(reading);
}

void Par_Wej1::check_on_assign()
{
    if (assigned_value() != no_value) {
        // The transmitter follows the unit of the newly assigned pressure, replacing an earlier
        // choice.
        if (category() == input_pressure) transmitter_from_unit();
        const std::uint8_t m = mode();
        Par_Kan* value = value_object(assigned_value());
        // A value without an object or a unit leaf counts as no rate, so it cannot keep the pulse
        // mode.
        const bool rate = value && value->unit_leaf() && value->unit_leaf()->is_rate();
        // Besides fitting the input, the mode must fit the value: thermometer modes need a
        // temperature, the two-state mode only auxiliary values, the pulse mode a rate. A digital
        // input in pulse mode that gets a value which is no rate goes back to frequency.
        const bool unsuited = !mode_suits_input(number(), m) ||
                              ((m == mode_pt100 || m == mode_ni100) && category() != input_temperature) ||
                              (m == mode_state && !only_auxiliary_values()) ||
                              (m == mode_pulse && !rate);
        if (unsuited) mode_line()->value = default_mode_of(number());
        // Comes after the mode correction, so that the characteristic is checked against the mode
        // that stays.
        characteristic()->revalidate();
    }
    // Outside the condition because an input that has just lost its value must update its
    // reactions as well.
    refresh_applicable();
}

// Only the pulse weight is adapted, and only while pulses are counted.
void Par_Wej1::refresh_units()
{
    if (assigned_value() != no_value && mode() == mode_pulse) pulse_weight()->follow_value();
}

bool Par_Wej1::uses_characteristic(std::uint8_t identifier)
{
    // A characteristic still stored in a mode that does not use one does not count as used.
    return child_applies(input_characteristic) && characteristic()->stored == identifier;
}

Par_MWej::Par_MWej()
    : Par_Gr(device_text(text_inputs), static_cast<std::uint8_t>(1 + current_document->input_count)),
      assignment_(input_assignment_of_document())
{
    // The assignment line takes child 0, which shifts the inputs by one: input k is child k + 1,
    // here and in the methods below.
    add(0, new Par_PrzypL());
    for (std::uint8_t k = 0; k < current_document->input_count && k < input_count_limit; ++k)
        add(k + 1, new Par_Wej1(k));
}

Par_Wej1* Par_MWej::input(int k) const { return static_cast<Par_Wej1*>(child(k + 1)); }

bool Par_MWej::child_available(int c)
{
    // Inputs are offered only once a value is assigned to them: child 3 is input 2 and is
    // available when its category is not 0. The assignment line is always there, since that is
    // where a free input gets its value.
    return c == 0 || (assignment_ && assignment_->category_of(c - 1) != 0);
}

void Par_MWej::layout(image_cursor& cursor, transfer_mode mode)
{
    // Must come before the children are walked: they ask the tables for their category while being
    // read, and would otherwise answer from the previous assignment. Other transfer modes leave
    // the tables as they are.
    if (mode == transfer_read_tree && assignment_) assignment_->derive_tables();
    Par_Gr::layout(cursor, mode);
}
