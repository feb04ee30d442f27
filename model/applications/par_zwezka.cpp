/*
 * Holds the settings of one flow-measuring element and keeps them consistent while they are
 * edited. An edit passes through menu_action(), which copies all leaves, lets the base group carry
 * out the edit and then has check_edit() judge the result by element type. A check may accept the
 * edit, correct a dependent setting or refuse, and answer_nothing from it makes menu_action()
 * restore the copy. Application and point index select the process values and the medium; the
 * limits and defaults depend on the document's unit system. After a new installation
 * recheck_after_configuration() brings type and design state in line with the medium.
 */
#include "model/applications/par_zwezka.h"

#include <algorithm>
#include <array>

#include "model/applications/flow_element_leaves.h"
#include "model/applications/flow_element_limits.h"
#include "model/applications/par_uklp.h"
#include "model/applications/reference_conditions.h"
#include "model/applications/user_media.h"
#include "model/params/unit_names.h"
#include "model/steam/water_steam.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/units/unit_table.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/quantities.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

// Must cover the bytes that all children write together: menu_action() gives them a bare position
// in a buffer of this size, with no end to check against.
constexpr std::size_t element_bytes = 78;
// Split so that the C is not read as a further digit of the hex escape.
constexpr char degree_celsius[] = "\xF4" "C";
// Wildcard for push_full_scale(), meaning whichever value this element has.
constexpr std::uint8_t any_value = 255;
constexpr double millimetres_per_metre = 1000;

// The full scale of the maker's flowmeters' differential pressure, in Pa.
constexpr double full_scale(std::uint8_t type) { return type == type_tervin ? 49818.0 : 34872.6; }

// Design defaults, metric and imperial.
struct design_defaults {
    float pressure, steam_temperature, water_temperature, orifice, pipe;
};
// Both sets keep the orifice at half the pipe diameter: 100 to 200 and 4 to 8.
constexpr design_defaults metric_defaults{500, 350, 50, 100, 200};
constexpr design_defaults imperial_defaults{5, 670, 120, 4, 8};

const design_defaults& defaults() { return current_document->imperial ? imperial_defaults : metric_defaults; }

const text_ref* size_options()
{
    static const text_ref options[] = {
        fixed_ref("DN50 - 2in"),   fixed_ref("DN80 - 3in"),   fixed_ref("DN100 - 4in"), fixed_ref("DN150 - 6in"),
        fixed_ref("DN200 - 8in"),  fixed_ref("DN250 - 10in"), fixed_ref("DN300 - 12in"), end_ref(),
    };
    return options;
}

// Help texts of the 15 children.
constexpr auto element_rows = std::to_array<help_row<int>>({
    {element_type, text_help_element_type},
    {element_design_pressure, text_help_element_design_pressure},
    {element_design_temperature, text_help_element_design_temperature},
    {element_factor, text_help_element_factor},
    {element_orifice, text_help_element_orifice},
    {element_orifice_expansion, text_help_element_orifice_expansion},
    {element_pipe, text_help_element_pipe},
    {element_pipe_expansion, text_help_element_pipe_expansion},
    {element_size, no_help},
    {element_maximum_flow, no_help},
    {element_first_code, no_help},
    {element_first_code + 1, no_help},
    {element_first_code + 2, no_help},
    {element_first_code + 3, no_help},
    {element_first_code + 4, no_help},
});
static_assert(rows_in_child_order(element_rows, flow_element_child_count));

std::uint8_t pressure_unit() { return unit_code_of("kPa|a"); }

Par_Liczba* design_number(const char* name, std::uint8_t unit, float minimum, float maximum)
{
    return new Par_Liczba(name, unit, 5, selectable_decimals, minimum, maximum);
}

// A device message that ends in "$" gets the number in its place.
std::string with_number(int text, const std::string& number)
{
    // A closing "$" is dropped before the number is appended, so "min $" with 5 becomes "min 5". A
    // message without it gets the number at its end all the same.
    std::string message = device_text(text);
    if (!message.empty() && message.back() == '$') message.pop_back();
    return message + number;
}

double in_unit(double base_value, const Par_Liczba& number)
{
    // The reverse of in_base_units(): the result is in the unit that the parameter has at this
    // moment, not in a fixed one.
    return from_base_units(base_value, current_document->units->record(number.unit));
}

bool inside_own_limits(const Par_Liczba& number, double value)
{
    return not_below(value, number.minimum) && not_above(value, number.maximum);
}

}  // namespace

Par_Zwezka::Par_Zwezka(std::uint8_t application, std::uint8_t index)
    : Par_Gr(device_text(text_diff_pres_device_for), flow_element_child_count, help_column<element_rows>()),
      application_(application),
      index_(index)
{
    const tree_context& doc = *current_document;
    const bool imperial = doc.imperial;
    const std::uint8_t length = unit_code_of("mm");
    // The type is created first and its pointer kept, because the code leaves further down are
    // built from its value.
    auto* type = add(element_type, new Par_TypZw(*this));
    add(element_design_pressure, design_number("p\xC0", pressure_unit(), doc.pressure_min, doc.pressure_max));
    add(element_design_temperature,
        design_number("T\xC0", unit_code_of(degree_celsius), doc.temperature_min, doc.temperature_max));
    // The factor's first unit is that of the mass flow; update_factor_unit() replaces it before
    // menu walks and reports.
    add(element_factor, new Par_Liczba2(process_value_unit_code(mass_flow_value()), 0.0f,
                                        process_value_unit_code(differential_pressure_value())));
    // The imperial limits match the metric ones in rounded inches: 840 mm / 25.4 is about 33, and
    // 1200 mm / 25.4 about 47.
    add(element_orifice,
        design_number(device_text(text_orifice_diameter), length, imperial ? 0.2f : 5.0f, imperial ? 33.0f : 840.0f));
    add(element_orifice_expansion, new Par_Rozsz(device_text(text_orf_exp)));
    add(element_pipe,
        design_number(device_text(text_pipe_diameter), length, imperial ? 2.0f : 50.0f, imperial ? 47.0f : 1200.0f));
    add(element_pipe_expansion, new Par_Rozsz(device_text(text_pipe_exp)));
    add(element_size, new Par_Opcja("Size", size_options()));
    add(element_maximum_flow, new Par_Liczba("Max F", static_cast<std::uint8_t>(doc.units->find_text("kg/h", true)), 7,
                                             0, 400.0f, 2000000.0f));
    for (int i = 0; i < element_code_count; ++i)
        add(element_first_code + i, new Par_HQK(static_cast<std::uint8_t>(i), type->value));
    // Both indexes are checked before the element enters the registry, since they address a fixed
    // table.
    if (application_ < main_application_count && index_ < 2)
        current_document->groups.flow_elements[application_][index_] = this;
}

Par_Zwezka::~Par_Zwezka()
{
    // Mirrors the registration. The document may already be gone, and an element registered later
    // in the same slot must not be removed.
    if (application_ < main_application_count && index_ < 2 && current_document &&
        current_document->groups.flow_elements[application_][index_] == this)
        current_document->groups.flow_elements[application_][index_] = nullptr;
}

Par_Opcja* Par_Zwezka::type_option() const { return static_cast<Par_Opcja*>(child(element_type)); }
Par_Liczba* Par_Zwezka::number(flow_element_child i) const { return static_cast<Par_Liczba*>(child(i)); }
Par_Liczba2* Par_Zwezka::factor() const { return static_cast<Par_Liczba2*>(child(element_factor)); }
std::uint8_t Par_Zwezka::type() const { return type_option()->value; }

std::uint8_t Par_Zwezka::mass_flow_value() const
{
    return static_cast<std::uint8_t>(values_per_main_application * application_ +
                                     (index_ == 0 ? quantity_mass_flow_1 : quantity_mass_flow_2));
}

std::uint8_t Par_Zwezka::differential_pressure_value() const
{
    return static_cast<std::uint8_t>(values_per_main_application * application_ +
                                     (index_ == 0 ? quantity_differential_pressure_1 : quantity_differential_pressure_2));
}

std::uint8_t Par_Zwezka::point_medium_class() const
{
    Par_UklP* application = main_application_object(application_);
    // A missing application counts as no_medium. Codes up to 2 are steam, gas codes share one
    // class, and a code above no_medium is returned unchanged as its own class; what is left, such
    // as the water codes, is treated as water.
    const std::uint8_t code = application ? point_medium(application->description, index_) : no_medium;
    if (code <= 2) return medium_class_steam;
    if (is_gas(code)) return medium_class_gas;
    if (code > no_medium) return code;
    return medium_class_water;
}

line_availability Par_Zwezka::available()
{
    Par_UklP* application = main_application_object(application_);
    // The element is active only while the description says that the flow at its point is measured
    // by differential pressure; without an application it is inactive.
    const bool measured = application && point_flow(application->description, index_) == flow_differential_pressure;
    return measured ? line_active : line_inactive;
}

bool Par_Zwezka::child_available(int i)
{
    const std::uint8_t t = type();
    // The type decides which leaves are offered. With the square root type these are design
    // temperature and factor, plus design pressure unless the medium is a user medium; the
    // standard types offer the diameters and expansions instead.
    const bool standard = is_standard_type(t), maker = is_makers_flowmeter(t), approximation = t == type_square_root;
    switch (i) {
    case element_type: return true;
    case element_design_pressure: return approximation && !is_user_medium_class(point_medium_class());
    case element_design_temperature:
    case element_factor: return approximation;
    case element_orifice:
    case element_orifice_expansion:
    case element_pipe:
    case element_pipe_expansion: return standard;
    case element_size: return t == type_tervin;
    // Maximum flow and the code leaves end here and belong to the maker's flowmeters.
    default: return maker;
    }
}

void Par_Zwezka::reset()
{
    // The base reset runs first so that the design defaults are not overwritten by it.
    Par_Gr::reset();
    const design_defaults& d = defaults();
    number(element_design_pressure)->number = d.pressure;
    number(element_design_temperature)->number = d.steam_temperature;
    number(element_orifice)->number = d.orifice;
    number(element_pipe)->number = d.pipe;
    // A medium that does not offer the default type (a gas, a user medium) gets the first type it offers.
    Par_Opcja& t = *type_option();
    // option_available() takes no argument, so each option is made the current value before it is
    // asked. If none is available, the last one stays selected.
    for (std::uint8_t o = 0; o < t.count; ++o) {
        t.value = o;
        if (t.option_available()) break;
    }
}

void Par_Zwezka::update_factor_unit()
{
    // The factor normally relates to the mass flow. For the first point of a gas installation with
    // option 1 it takes the unit of the power value.
    int v = mass_flow_value();
    Par_UklP* application = main_application_object(application_);
    if (index_ == 0 && application && is_gas(application->description.code) && application->description.option == 1)
        v = values_per_main_application * application_ + quantity_power_1;
    factor()->unit = process_value_unit_code(v);
}

std::uint8_t Par_Zwezka::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // Done on each call, because the installation or the unit of the value may have changed since
    // the last one.
    update_factor_unit();
    const std::uint8_t operation = current_document->operation;
    // Filling a caption, a help text or an option list checks nothing and changes nothing.
    if (operation != operation_edit && operation != operation_popup_done) return Par_Gr::menu_action(a, b, c);

    std::array<std::uint8_t, element_bytes> kept{};
    image_cursor at = kept.data();
    // The copy includes leaves that are not available at present, so a refused change of type also
    // restores settings hidden by it. Reading back has to use the same order of children.
    for (Par* leaf : children_) leaf->transfer(at, transfer_write);
    // The old type, orifice and temperature tell the checks later which setting the edit changed.
    const std::uint8_t old_type = type();
    const float old_orifice = number(element_orifice)->number;
    const float old_temperature = number(element_design_temperature)->number;

    const std::uint8_t walked = Par_Gr::menu_action(a, b, c);
    // The checks below may change other settings than the edited leaf.
    current_walk.edited = {};
    // An edit that changed nothing (or that a leaf refused itself) has nothing to check.
    if (walked == answer_nothing) return walked;
    // The checks work on the values after the edit, and their answer replaces that of the walk.
    const std::uint8_t answer = check_edit(walked, old_type, old_orifice, old_temperature);
    if (answer == answer_nothing) {
        // Refused: every leaf as it was before the edit.
        image_cursor from = kept.data();
        for (Par* leaf : children_) leaf->transfer(from, transfer_read);
    }
    return answer;
}

std::uint8_t Par_Zwezka::check_edit(std::uint8_t walked, std::uint8_t old_type, float old_orifice,
                                    float old_temperature)
{
    // The new type chooses the check, so switching to another type is judged by the rules of the
    // type just chosen.
    const std::uint8_t t = type();
    if (is_standard_type(t)) return check_diameters_after_edit(walked, old_orifice);
    if (is_makers_flowmeter(t)) {
        // A new flowmeter type can bring another full scale, which is passed on to the input;
        // edits of the other leaves do not need this.
        if (t != old_type) push_full_scale(any_value);
        return answer_value_changed;
    }
    if (t == type_square_root) return check_design_state(walked, old_temperature);
    return walked;   // a type past the list (a damaged file): nothing of it to check
}

std::uint8_t Par_Zwezka::check_diameters_after_edit(std::uint8_t walked, float old_orifice)
{
    // The pointer is dereferenced unchecked: this method is for standard types, which check_edit()
    // has established.
    const diameter_limits& limits = *limits_of(type());
    Par_Liczba& orifice = *number(element_orifice);
    Par_Liczba& pipe = *number(element_pipe);
    // The limits are in millimetres while base units are metres, so a setting of 100 mm goes 0.1 m
    // * 1000 = 100, whatever unit the user has chosen.
    const double d = in_base_units(orifice) * millimetres_per_metre;
    const double pipe_mm = in_base_units(pipe) * millimetres_per_metre;
    // The last argument tells whether the orifice was the diameter edited; if not, the edit
    // concerned the pipe or another leaf.
    diameter_check check = check_diameters(limits, d, pipe_mm, orifice.number != old_orifice);

    // A recomputed diameter must also lie within its own parameter's limits.
    float corrected_orifice = orifice.number, corrected_pipe = pipe.number;
    // The corrected sizes are converted back and compared as the float that would be stored. The
    // pipe is tested first, so its message wins when both diameters are out of range.
    if (check.result == diameter_check::corrected) {
        corrected_orifice = static_cast<float>(in_unit(check.orifice / millimetres_per_metre, orifice));
        corrected_pipe = static_cast<float>(in_unit(check.pipe / millimetres_per_metre, pipe));
        if (!inside_own_limits(pipe, corrected_pipe)) check.result = diameter_check::pipe_outside;
        else if (!inside_own_limits(orifice, corrected_orifice)) check.result = diameter_check::orifice_too_small;
    }

    switch (check.result) {
    case diameter_check::inside: return walked;
    case diameter_check::pipe_outside:
        // Both refusals show the limit of the chosen type and return answer_nothing, on which
        // menu_action() puts the old settings back.
        device_message_box((device_text(text_limits_error) + with_number(text_pipe_range, format_decimals(limits.pipe_min, 0)) +
                            " ... " + format_decimals(limits.pipe_max, 0))
                               .c_str(),
                           message_ok);
        return answer_nothing;
    case diameter_check::orifice_too_small:
        device_message_box(
            (device_text(text_limits_error) + with_number(text_orifice_minimum, format_decimals(limits.orifice_min, 1)))
                .c_str(),
            message_ok);
        return answer_nothing;
    case diameter_check::corrected:
        // Nothing is written before this point, so a correction that fails the limits leaves no
        // half-changed pair.
        orifice.number = corrected_orifice;
        pipe.number = corrected_pipe;
        // The larger answer is kept, so that a stronger one from the walk is not lowered.
        return std::max<std::uint8_t>(walked, answer_items_changed);
    }
    return walked;
}

// Water lies below its saturation temperature, steam at or above it. The saturation curve itself counts
// for both, as either of the device's two saturation tables gives it (they differ by a few hundredths of a
// kelvin), so that a state just set onto the curve by one of them is consistent.
bool Par_Zwezka::design_state_consistent(std::uint8_t medium_class) const
{
    // All comparisons are in base units. One of the two tests is enough, by temperature or by
    // pressure. With the metric defaults, saturation at 500 kPa lies near 152 degrees C, so water
    // at 50 and steam at 350 are both consistent, while water at 200 is not.
    const double pressure = in_base_units(*number(element_design_pressure));
    const double temperature = in_base_units(*number(element_design_temperature));
    const double saturation_t = saturation_temperature(pressure);
    const double saturation_p = saturation_pressure(temperature);
    if (medium_class == medium_class_water)
        return not_above(temperature, saturation_t) || not_below(pressure, saturation_p);
    return not_below(temperature, saturation_t) || not_above(pressure, saturation_p);
}

std::uint8_t Par_Zwezka::check_design_state(std::uint8_t walked, float old_temperature)
{
    const std::uint8_t medium_class = point_medium_class();
    Par_Liczba& pressure = *number(element_design_pressure);
    Par_Liczba& temperature = *number(element_design_temperature);
    // A gas has no saturation curve to be checked against.
    if (medium_class == medium_class_gas) return walked;
    if (is_user_medium_class(medium_class)) {
        // The check gets a copy, so the setting stays as entered whatever the check does with its
        // argument.
        float t = temperature.number;
        if (medium_temperature_check(medium_class, t)) return walked;
        device_message_box(device_text(text_outside_medium), message_ok);
        return answer_nothing;
    }
    if (design_state_consistent(medium_class)) return walked;
    // The setting that was not edited gives way. Water at 500 kPa whose temperature is raised to
    // 200 degrees C gets a pressure of about 1555 kPa; if the pressure or the type was edited
    // instead, the temperature moves onto the curve.
    if (temperature.number == old_temperature)
        temperature.number = static_cast<float>(in_unit(saturation_temperature(in_base_units(pressure)), temperature));
    else
        pressure.number = static_cast<float>(in_unit(saturation_pressure(in_base_units(temperature)), pressure));
    return std::max<std::uint8_t>(walked, answer_items_changed);
}

void Par_Zwezka::set_design_defaults(std::uint8_t medium_class)
{
    Par_Liczba& pressure = *number(element_design_pressure);
    Par_Liczba& temperature = *number(element_design_temperature);
    // reset() comes before the numbers, which it would otherwise overwrite.
    pressure.reset();
    temperature.reset();
    const design_defaults& d = defaults();
    pressure.number = d.pressure;
    temperature.number = medium_class == medium_class_water ? d.water_temperature : d.steam_temperature;
}

void Par_Zwezka::recheck_after_configuration()
{
    // Called with the new description in place, since the medium class is read from it. Unlike the
    // checks after an edit, this one shows no message and corrects the settings itself.
    const std::uint8_t medium_class = point_medium_class();
    if (medium_class == medium_class_gas || is_user_medium_class(medium_class)) {
        // For gases and user media any type but the square root one is given up, and reset() then
        // looks for a type that the medium offers.
        if (type() != type_square_root) reset();
        if (is_user_medium_class(medium_class))
            medium_temperature_check(medium_class, number(element_design_temperature)->number);
        return;
    }
    // An inconsistent pair is replaced as a whole by the defaults, because no single edit shows
    // which of the two should stay.
    if (!design_state_consistent(medium_class)) set_design_defaults(medium_class);
}

void Par_Zwezka::push_full_scale(std::uint8_t value)
{
    const std::uint8_t t = type();
    const std::uint8_t v = differential_pressure_value();
    // A caller may name a process value; the call then has an effect only if it is the
    // differential pressure of this element.
    if (!is_makers_flowmeter(t) || (value != any_value && value != v)) return;
    value_input_links* inputs = current_document->groups.value_inputs;
    Par_Kan* pressure_value = process_value_object(v);
    // A negative mode ends the call before any scale is set, as does a missing link object or
    // value.
    if (!inputs || !pressure_value || inputs->assigned_input_mode(v) < 0) return;
    const double scale = pressure_value->unit_leaf()->record().scale;
    // Written as a negation so that a NaN is turned away together with zero and negative scales
    // before the division.
    if (!(scale > 0)) return;
    const double end = full_scale(t) / scale;
    // Chooses decimals for about five significant digits. 34872.6 Pa with a scale of 1000 gives
    // 34.8726 and three decimals; with a scale of 1 it stays 34872.6 and gets none.
    const int decimals = end <= 9.9999 ? 4 : end <= 99.999 ? 3 : end <= 999.99 ? 2 : end <= 9999.9 ? 1 : 0;
    inputs->set_input_scale(v, 0.0f, 0, static_cast<float>(end), decimals);
}

bool Par_Zwezka::report_line(std::string& buffer)
{
    // A report can be made without a menu walk before it, so the unit is brought up to date here
    // too.
    update_factor_unit();
    return Par_Gr::report_line(buffer);
}

void Par_Zwezka::fill()
{
    tree_context& doc = *current_document;
    doc.caption.clear();
    // value_caption() leaves its text in doc.caption, which is why the caption is emptied before
    // and read back afterwards to put the name in front.
    value_caption(differential_pressure_value(), 0, no_variant);
    doc.caption = std::string(name()) + " " + doc.caption;
    // The caption is for display; the item itself cannot be chosen.
    doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

void Par_Zwezka::name_text(std::string& buffer)
{
    Par_Kan* pressure_value = process_value_object(differential_pressure_value());
    // Without a value object the symbol is left empty and the name keeps its trailing space.
    buffer = std::string(name()) + " " + (pressure_value ? pressure_value->symbol_text() : std::string());
}
