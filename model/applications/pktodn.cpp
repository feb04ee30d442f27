/*
 * Turns the water or steam state at an application's reference conditions into text, either one
 * property for a screen item or a name with two lines for a report. Both paths fetch the state
 * anew from the application's main object and go through the same text helpers, so screen and
 * report agree in unit and decimals. The object itself keeps only the application number.
 */
#include "model/applications/pktodn.h"

#include <algorithm>

#include "model/applications/par_uklp.h"
#include "model/applications/reference_conditions.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/units/unit_table.h"

namespace {

constexpr int enthalpy_decimals = 2;
constexpr int density_decimals = 4;
constexpr int line_indent = 4;
constexpr double joules_per_kilojoule = 1000.0;

struct property_text {
    std::string value;
    std::string unit;
};

// A property in the table unit that `metric_text` names (or its imperial counterpart).
property_text in_unit(double si_value, const char* metric_text, int decimals)
{
    const unit_table& units = *current_document->units;
    const int unit = unit_code_of(metric_text);
    // The table scale is the SI size of one unit, so dividing converts: 2676000 J/kg at a scale of
    // 1000 prints as 2676.00 with two decimals.
    return {format_decimals(static_cast<float>(si_value / units.entry(unit).scale), decimals), units.text(unit)};
}

property_text enthalpy_text(const water_steam_state& s)
{
    // The state carries enthalpy in kJ/kg but in_unit expects SI, hence the factor; density is
    // already in kg/m³ and goes in as it is.
    return in_unit(s.enthalpy * joules_per_kilojoule, "kJ/kg", enthalpy_decimals);
}

property_text density_text(const water_steam_state& s) { return in_unit(s.density, "kg/m\xB3", density_decimals); }

}  // namespace

PktOdn::PktOdn(std::uint8_t application) : Par_Poj(device_text(text_reference_properties)), application_(application)
{
}

void PktOdn::fill()
{
    tree_context& doc = *current_document;
    // Cleared before the owner is looked up, so the item is not editable even when there is no
    // main application to show.
    doc.item_flags &= static_cast<std::uint8_t>(~item_editable);
    Par_UklP* owner = main_application_object(application_);
    if (!owner) return;
    const water_steam_state s = reference_properties(*owner);
    const auto show = [&doc](int caption, const property_text& t) {
        doc.caption = device_text(caption);
        doc.value_text = t.value;
        doc.unit_text = t.unit;
    };
    switch (doc.presentation_kind) {
    case reference_show_state:
        doc.caption = device_text(text_state_of_matter);
        doc.value_text = device_text(s.steam ? text_reference_steam : text_reference_water);
        break;
    case reference_show_enthalpy: show(text_enthalpy, enthalpy_text(s)); break;
    case reference_show_density: show(text_density, density_text(s)); break;
    default: break;
    }
}

bool PktOdn::report_line(std::string& buffer)
{
    Par_UklP* owner = main_application_object(application_);
    // The return value tells where the text went: true means just the name is in the buffer, false
    // means the lines were appended to the walk's report and the buffer was left alone.
    if (!current_walk.report_text || !owner) {
        buffer = name();
        return true;
    }
    const water_steam_state s = reference_properties(*owner);
    // The two lines sit four columns deeper than the current indent, but not beyond the report's
    // limit.
    const std::string indent(std::min<int>(current_walk.report_indent + line_indent, report_indent_limit), ' ');
    const property_text h = enthalpy_text(s);
    const property_text rho = density_text(s);
    std::string& report = *current_walk.report_text;
    report += name();
    report += "\r\n" + indent + device_text(text_enthalpy_is) + h.value + " " + h.unit;
    report += "\r\n" + indent + device_text(text_density_is) + rho.value + " " + rho.unit;
    return false;
}
