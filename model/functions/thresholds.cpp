/*
 * Builds the four thresholds of a process value and keeps them in step with whichever value's copy
 * is current. Par_MMProg owns one Par_MProg, whose Par_Prog children are shared by the copies of
 * all process values, so select_copy must run before anything reads or changes a value's
 * thresholds. Switching copies calls follow_value, which fits the unit, the level's minimum and
 * the mode list to the new value. A change of mode goes from Par_TrProg to its owning Par_Prog,
 * which switches the two relay selectors on or off.
 */
#include "model/functions/thresholds.h"

#include <array>

#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/values/par_kan.h"
#include "model/values/value_links.h"

namespace {

constexpr int letter_high = 0;
constexpr int letter_low = 1;
constexpr std::uint8_t primary_activity = 0x01;   // value_flags: active and shown as a primary value
constexpr std::uint8_t signal_of_state_input = 3;

const text_ref* high_low_modes()
{
    static const text_ref options[] = {device_ref(text_off_threshold), device_ref(text_high), device_ref(text_low),
                                       end_ref()};
    return options;
}

// A saturation distance is watched only from below: "Off" and "On" (its option 1 is never offered).
const text_ref* saturation_modes()
{
    // The empty text holds position 1, so that "On" stays option 2, the same number as
    // threshold_low, and stored modes keep their meaning.
    static const text_ref options[] = {device_ref(text_off_threshold), fixed_ref(""), device_ref(text_on_threshold),
                                       end_ref()};
    return options;
}

const text_ref* event_options()
{
    static const text_ref options[] = {device_ref(text_none_threshold), device_ref(text_both_threshold),
                                       device_ref(text_crossing), device_ref(text_releasing), end_ref_then_both(),
                                       fixed_ref("Both crossing and releasing")};
    return options;
}

const text_ref* colour_options()
{
    static const text_ref options[] = {device_ref(text_no_change), device_ref(text_green), device_ref(text_yellow),
                                       device_ref(text_red), end_ref()};
    return options;
}

// The selectors show help texts of their own; the level's depends on the value (its own help). Send a
// text follows the event in the menu.
struct threshold_row {
    threshold_child child;
    // Help text for the child's line, handed to the group through help_column; no_help where the
    // line has none or supplies its own.
    int help;
    // Position on the screen, which may differ from the child number: sending a text is child 8
    // but row 6, which moves swapping intervals to row 7 and the colour to row 8.
    int menu_row;
};
constexpr auto threshold_rows = std::to_array<threshold_row>({
    {threshold_mode_line, text_help_threshold_mode, 0},
    {threshold_level_line, no_help, 1},
    {threshold_hysteresis_line, no_help, 2},
    {threshold_alarm_line, no_help, 3},
    {threshold_control_line, no_help, 4},
    {threshold_event_line, text_help_threshold_event, 5},
    {threshold_swap_intervals_line, text_help_threshold_swap_intervals, 7},
    {threshold_colour_line, text_help_threshold_colour, 8},
    {threshold_send_text_line, text_help_send_a_text, 6},
});
// Stops the build when a row is out of child order or the menu rows do not form a proper menu,
// since both the help column and row_child rely on the table.
static_assert(rows_in_child_order(threshold_rows, threshold_child_count) && rows_form_menu(threshold_rows));

// The process value whose thresholds are current.
std::uint8_t current_threshold_value()
{
    // Par_MMProg registers itself after its thresholds are built, so the pointer can be null
    // during construction; value 0 is answered then.
    Par_MMProg* menu = current_document->groups.threshold_menu;
    return menu ? menu->thresholds().selected() : 0;
}

// The level: a saturation distance explains it in a help text of its own.
class threshold_level final : public Par_Liczba {
public:
    threshold_level() : Par_Liczba(device_text(text_level), 0, 5, selectable_decimals, -no_limit, no_limit) {}
    std::uint8_t own_help() override
    {
        if (!is_saturation_distance(current_threshold_value())) return 0;
        current_document->caption = device_text(text_help_saturation_level);
        return 1;
    }

protected:
    // The level's number can be applied without its decimals being confirmed.
    bool applies_number_alone() const override { return true; }
};

}  // namespace

bool is_saturation_distance(int v)
{
    // A number out of range or a value that does not exist counts as no saturation distance, so
    // callers need no check of their own.
    process_value* value = v >= 0 && v < process_value_count ? current_document->values[v].value : nullptr;
    return value && (value->value_flags() & value_saturation_distance);
}

void reset_thresholds_of(int v)
{
    // Through the value's link in root child 8, which makes its copy current.
    if (Par_MMProg* menu = current_document->groups.threshold_menu)
        if (Par* link = menu->child(v)) link->reset();
}

Par_TrProg::Par_TrProg(Par_Prog& owner, std::uint8_t index)
    : Par_Opcja(device_text(text_mode_threshold), high_low_modes()), owner_(owner), index_(index)
{
}

std::uint8_t Par_TrProg::own_help()
{
    if (!is_saturation_distance(current_threshold_value())) return 0;
    current_document->caption = device_text(text_help_saturation_mode);
    return 1;
}

std::uint8_t Par_TrProg::option_available()
{
    // Tests value rather than an argument, because the option being listed is put into value for
    // the duration of the question.
    return value == threshold_high && is_saturation_distance(current_threshold_value()) ? 0 : 1;
}

void Par_TrProg::on_change(std::uint8_t old)
{
    formula_usage* formulas = current_document->groups.formulas;
    if (value == threshold_off && formulas && formulas->threshold_used_in_formula(current_threshold_value(), index_)) {
        device_message_box(device_text(text_used_in_formula), message_ok);
        // The old mode must be back before follow_owner runs: the owner then still sees the
        // threshold on, and its selectors keep their relay counts.
        value = old;
    }
    owner_.follow_owner();
}

Par_Prog::Par_Prog(std::uint8_t index)
    : selector_owner("", threshold_child_count, help_column<threshold_rows>()), index_(index)
{
    add(threshold_mode_line, new Par_TrProg(*this, index));
    add(threshold_level_line, new threshold_level());
    // A hysteresis is a width, so its minimum is 0, while the level may be negative unless
    // follow_value raises its minimum.
    add(threshold_hysteresis_line,
        new Par_Liczba(device_text(text_hysteresis), 0, 5, selectable_decimals, 0.0f, no_limit));
    add(threshold_alarm_line, new Par_WybPk(device_text(text_alarm), alarm_selector, text_help_threshold_alarm));
    add(threshold_control_line,
        new Par_WybPk(device_text(text_control), control_selector, text_help_threshold_control));
    add(threshold_event_line, new Par_Opcja(device_text(text_event), event_options()));
    add(threshold_swap_intervals_line, new Par_Opcja(device_text(text_swap_intervals), no_yes_options()));
    add(threshold_colour_line, new Par_Opcja(device_text(text_colour), colour_options()));
    add(threshold_send_text_line, new Par_Opcja(device_text(text_send_a_text), no_yes_options()));
}

std::uint8_t Par_Prog::mode() const { return static_cast<Par_Opcja*>(child(threshold_mode_line))->value; }
Par_Liczba* Par_Prog::level() const { return static_cast<Par_Liczba*>(child(threshold_level_line)); }
Par_Liczba* Par_Prog::hysteresis() const { return static_cast<Par_Liczba*>(child(threshold_hysteresis_line)); }
Par_WybPk* Par_Prog::selector(int i) const
{
    return static_cast<Par_WybPk*>(child(i == 0 ? threshold_alarm_line : threshold_control_line));
}

void Par_Prog::name_text(std::string& buffer)
{
    buffer = std::string(device_text(text_threshold_name)) + static_cast<char>('1' + index_);
    const std::uint8_t m = mode();
    if (m == threshold_off) return;
    // A saturation distance that is on has mode threshold_low, yet it is shown with the high
    // letter.
    const bool high = m == threshold_high || is_saturation_distance(current_threshold_value());
    buffer += std::string(" [ ") + device_letter(high ? letter_high : letter_low) + " " +
              format_decimals(level()->number, level()->decimals) + " ]";
}

line_availability Par_Prog::available() { return mode() == threshold_off ? line_unreported : line_active; }

// While the threshold is off, the mode line alone remains, so that it can be switched on again.
bool Par_Prog::child_available(int c) { return c == threshold_mode_line || mode() != threshold_off; }

int Par_Prog::row_child(int row)
{
    // The inverse of the menu_row column, worked out at compile time: row 6 gives child 8, row 7
    // child 6 and row 8 child 7. A row outside the table is returned unchanged.
    static constexpr std::array<int, threshold_child_count> rows = children_by_menu_row(threshold_rows);
    return row >= 0 && row < threshold_child_count ? rows[static_cast<std::size_t>(row)] : row;
}

Par_MProg::Par_MProg(value_menu& menu) : Par_OpKan(threshold_count, nullptr), menu_(menu)
{
    // The children must exist before follow_value, which dereferences all four thresholds.
    for (std::uint8_t i = 0; i < threshold_count; ++i) add(i, new Par_Prog(i));
    register_copies(process_value_count);
    follow_value();
}

Par_Prog* Par_MProg::threshold(int i) const { return static_cast<Par_Prog*>(child(i)); }

void Par_MProg::follow_value()
{
    // These settings sit in children shared by the copies, so they would still describe the
    // previous value after a switch. For a saturation distance the level starts at 0 and the mode
    // list offers "On" in place of high and low.
    const bool saturation = is_saturation_distance(selected());
    const std::uint8_t unit = process_value_unit_code(selected());
    for (int i = 0; i < threshold_count; ++i) {
        Par_Prog& t = *threshold(i);
        t.level()->unit = unit;
        t.hysteresis()->unit = unit;
        t.level()->minimum = saturation ? 0.0f : -no_limit;
        static_cast<Par_Opcja*>(t.child(threshold_mode_line))->options = saturation ? saturation_modes() : high_low_modes();
    }
}

void Par_MProg::select_copy(std::uint8_t k)
{
    // The base class switches first, because selected() must already give the new copy when the
    // menu is told and the settings are fitted.
    Par_OpKan::select_copy(k);
    menu_.copy_selected(selected());
    follow_value();
}

// The value's state may have changed while its copy stayed selected.
std::uint8_t Par_MProg::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    follow_value();
    return Par_OpKan::menu_action(a, b, c);
}

bool Par_MProg::report_line(std::string& buffer)
{
    follow_value();
    return Par_OpKan::report_line(buffer);
}

line_availability Par_MProg::available()
{
    process_value* value = current_document->values[selected()].value;
    // Either flag is enough: an active value shown as a primary one, or a saturation distance,
    // which has thresholds even without being primary.
    if (!value || !(value->value_flags() & (primary_activity | value_saturation_distance))) return line_inactive;
    for (int i = 0; i < threshold_count; ++i)
        if (threshold(i)->mode() != threshold_off) return line_active;
    return line_unreported;
}

Par_MMProg::Par_MMProg() : value_menu(device_text(text_thresholds))
{
    // Par_MProg receives a reference to this menu while it is still under construction; its
    // constructor stores it, and the menu is registered for others once the thresholds exist.
    thresholds_ = std::make_unique<Par_MProg>(*this);
    current_document->groups.threshold_menu = this;
}

Par_MMProg::~Par_MMProg()
{
    // The document may already be gone, or another menu may have been registered since; the
    // pointer is cleared only if it still refers to this one.
    if (current_document && current_document->groups.threshold_menu == this)
        current_document->groups.threshold_menu = nullptr;
}

bool Par_MMProg::child_available(int v)
{
    process_value* value = v >= 0 && v < process_value_count ? current_document->values[v].value : nullptr;
    if (!value || !(value->value_flags() & (primary_activity | value_saturation_distance))) return false;
    // The signal kind exists only on a Par_Kan. Any other value yields null from the cast and is
    // accepted on its flags alone, while a measured value that is a state input has no level to
    // compare.
    auto* measured = dynamic_cast<Par_Kan*>(value);
    return !measured || measured->signal_kind() != signal_of_state_input;
}
