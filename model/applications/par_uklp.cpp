/*
 * Builds a main application from 15 children of its own plus the three of the base class, and
 * keeps a description of its installation on which the rest depends. The stored answers are
 * replayed by the configurator into an installation_record; take_description() keeps it and
 * redirects the second flow formula, and then the derivation sets the states of the values.
 * child_available(), in_use() and fill() read the kept description without recomputing it, so
 * rebuild_installation() has to follow a change of the answers. Configurator and derivation are
 * reached through the document's registry, and the code copes with either being null.
 */
#include "model/applications/par_uklp.h"

#include "model/applications/configurator.h"
#include "model/applications/default_formulas.h"
#include "model/applications/derived_values.h"
#include "model/applications/par_gaz.h"
#include "model/applications/par_np.h"
#include "model/applications/par_wybukl.h"
#include "model/applications/par_zwezka.h"
#include "model/applications/pktodn.h"
#include "model/lcd/lcd.h"
#include "model/params/par_liczba.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/values/par_form.h"
#include "model/values/par_kanu.h"
#include "model/values/par_opis.h"
#include "model/values/quantities.h"
#include "model/values/value_names.h"

namespace {

// The literal is split because a hex escape takes in all hex digits that follow: written as one
// string, the C would become part of the escape.
constexpr char degree_celsius[] = "\xF4" "C";
constexpr float metric_nominal_pressure = 101.33f;   // kPa
constexpr float imperial_nominal_pressure = 1.0f;    // atm
constexpr float imperial_nominal_temperature = 32.0f;   // degrees F: 0 degrees C
constexpr float full_dryness = 100.0f;
constexpr std::uint8_t application_screen_group = 2;

constexpr auto main_application_rows = std::to_array<help_row<main_application_child>>({
    {app_installation, text_help_application_installation},
    {app_flow_formula_1, no_help},
    {app_flow_element_1, text_help_application_flow_element},
    {app_flow_formula_2, no_help},
    {app_flow_element_2, text_help_application_flow_element},
    {app_steam_saturation, no_help},
    {app_nominal_water_pressure, text_help_application_nominal_water_pressure},
    {app_reference_pressure, text_help_application_reference_pressure},
    {app_reference_temperature, text_help_application_reference_temperature},
    {app_reference_properties, no_help},
    {app_gas, no_help},
    {app_nominal_gas_pressure, text_help_application_nominal_gas_pressure},
    {app_nominal_gas_temperature, text_help_application_nominal_gas_temperature},
    {app_steam_dryness, text_help_application_steam_dryness},
    {app_units_and_tags, text_help_application_units_and_tags},
    {app_auxiliary_values, text_help_application_auxiliary_values},
    {app_input_assignment, text_help_application_input_assignment},
    {app_tag, text_help_application_tag},
});
static_assert(rows_in_child_order(main_application_rows, main_application_child_count));
// The last three are the children every application ends with, which Par_Ukl makes.
static_assert(app_auxiliary_values == app_units_and_tags + 1 + common_auxiliary_values &&
              app_input_assignment == app_units_and_tags + 1 + common_input_assignment &&
              app_tag == app_units_and_tags + 1 + common_tag &&
              main_application_child_count == app_units_and_tags + 1 + common_child_count);

// The value that the flow formula of a point computes: the mass flow at that point.
std::uint8_t flow_value(std::uint8_t application, int quantity)
{
    // Values are numbered in blocks, one block per main application: application 0 starts at 0,
    // application 1 at values_per_main_application.
    return static_cast<std::uint8_t>(application * values_per_main_application + quantity);
}

Par_Liczba* pressure_number(int name, float maximum)
{
    // The lower limit comes from the document, while the upper one is a parameter because the
    // nominal gas pressure is created with no_limit.
    const tree_context& doc = *current_document;
    return new Par_Liczba(device_text(name), unit_code_of("kPa|a"), 5, selectable_decimals, doc.pressure_min, maximum);
}

}  // namespace

// The base class is asked for 15 extra slots (0 to 14) and puts its own three in slots 15 to 17.
Par_UklP::Par_UklP(std::uint8_t number) : Par_Ukl(number, app_units_and_tags + 1, help_column<main_application_rows>())
{
    const tree_context& doc = *current_document;
    const std::uint8_t celsius = unit_code_of(degree_celsius);
    // The children get *this while the group is still being filled. Par_WybUkl just stores the
    // reference; rebuild_installation() must not run before the second flow formula and the values
    // group exist, since it uses both.
    add(app_installation, new Par_WybUkl(*this));
    add(app_flow_formula_1, new Par_Form("", flow_value(number, quantity_mass_flow_1), *this, app_flow_formula_1));
    add(app_flow_element_1, new Par_Zwezka(number, 0));
    add(app_flow_formula_2, new Par_Form("", flow_value(number, quantity_mass_flow_2), *this, app_flow_formula_2));
    add(app_flow_element_2, new Par_Zwezka(number, 1));
    add(app_steam_saturation, new Par_NP());
    add(app_nominal_water_pressure, pressure_number(text_nominal_water_pressure, doc.pressure_max));
    add(app_reference_pressure, pressure_number(text_reference_pressure, doc.pressure_max));
    add(app_reference_temperature, new Par_Liczba(device_text(text_ref_temp), celsius, 5, selectable_decimals,
                                                  doc.temperature_min, doc.temperature_max));
    add(app_reference_properties, new PktOdn(number));
    add(app_gas, new Par_Gaz(number));
    add(app_nominal_gas_pressure, pressure_number(text_nominal_gas_pressure, no_limit));
    add(app_nominal_gas_temperature,
        new Par_Liczba(device_text(text_nom_temp), celsius, 5, selectable_decimals, -no_limit, no_limit));
    add(app_steam_dryness, new Par_Liczba(device_text(text_steam_dryness), unit_code_of("%"), 3, 0, 70.0f, 100.0f));
    add(app_units_and_tags, new Par_MKanU(number));
    // Building a main application also installs the document's configurator, derivation and
    // formula hooks; an auxiliary application does not touch them.
    tree_context& document = *current_document;
    document.groups.configurator = &application_configurator();
    document.groups.installation_values = &derived_values();
    // The document is captured by reference, so this function must not be used after that document
    // is gone. The serving_scope covers the whole call of the free function
    // built_in_dependencies().
    document.formulas.built_in_dependencies = [&document](int v) {
        const serving_scope serving(document);
        return built_in_dependencies(v);
    };
}

// The casts in these accessors are unchecked and rely on the types that the constructor put into
// the slots.
Par_WybUkl* Par_UklP::installation() const { return static_cast<Par_WybUkl*>(child(app_installation)); }
Par_Liczba* Par_UklP::number_child(main_application_child i) const { return static_cast<Par_Liczba*>(child(i)); }
Par_Gaz* Par_UklP::gas() const { return static_cast<Par_Gaz*>(child(app_gas)); }
Par_NP* Par_UklP::steam_saturation() const { return static_cast<Par_NP*>(child(app_steam_saturation)); }
Par_MKanU* Par_UklP::values() const { return static_cast<Par_MKanU*>(child(app_units_and_tags)); }
Par_Zwezka* Par_UklP::flow_element(int point) const
{
    // Points count from 0 here: 0 is the first flow element, and any other number gives the
    // second.
    return static_cast<Par_Zwezka*>(child(point == 0 ? app_flow_element_1 : app_flow_element_2));
}

Par_Form* Par_UklP::flow_formula(int point) const
{
    return static_cast<Par_Form*>(child(point == 0 ? app_flow_formula_1 : app_flow_formula_2));
}

void Par_UklP::reset()
{
    // The base reset comes first, because the numbers set below would otherwise be overwritten by
    // it.
    Par_Gr::reset();
    const bool imperial = current_document->imperial;
    const float pressure = imperial ? imperial_nominal_pressure : metric_nominal_pressure;
    // The three pressures share one default, 101.33 in metric documents and 1 in imperial ones.
    for (main_application_child i : {app_nominal_water_pressure, app_reference_pressure, app_nominal_gas_pressure})
        number_child(i)->number = pressure;
    number_child(app_steam_dryness)->number = full_dryness;
    // In a metric document both temperatures keep what the base reset gave them.
    if (imperial) {
        number_child(app_reference_temperature)->number = imperial_nominal_temperature;
        number_child(app_nominal_gas_temperature)->number = imperial_nominal_temperature;
    }
}

void Par_UklP::rebuild_installation()
{
    const group_registry& groups = current_document->groups;
    // Without a configurator the description falls back to a default-constructed record. It is
    // taken before the derivation runs, because derive_values() is handed this application and not
    // the record.
    take_description(groups.configurator ? groups.configurator->replay_answers(installation()->answers)
                                         : installation_record{});
    if (groups.installation_values) {
        groups.installation_values->derive_values(*this);
        return;
    }
    // Without the derived values every value stays absent.
    for (int q = 0; q < quantity_count; ++q) values()->value(q)->set_derived(state_absent, 0);
}

void Par_UklP::take_description(const installation_record& d)
{
    description = d;
    // The constructor tied the formula of the second point to quantity_mass_flow_2. Arrangement 1
    // moves it to quantity_mass_flow_1, and a later change to another arrangement moves it back,
    // so description and formula owner have to be set together.
    const int quantity = d.arrangement == 1 ? quantity_mass_flow_1 : quantity_mass_flow_2;
    flow_formula(1)->set_owner(flow_value(number(), quantity));
}

void Par_UklP::fill()
{
    tree_context& doc = *current_document;
    if (doc.groups.configurator)
        doc.groups.configurator->draw_installation(description, this);
    else
        lcd_clear(doc.lcd);   // as the picture of an application without an installation
    std::string t;
    tag_text(tag(), t);
    // The caption has a space after the dot, unlike name_text() of the base class: "A. " and the
    // tag here, "A." and the tag there.
    doc.caption = application_letter(number()) + ". " + t;
    // In the wizard the item is shown disabled, in line with apply(), which then answers nothing.
    if (doc.wizard) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
}

std::uint8_t Par_UklP::apply()
{
    tree_context& doc = *current_document;
    // The wizard keeps its own course, so the jump to the application's screen is left out there.
    if (doc.wizard) return answer_nothing;
    return doc.go_to_position(application_screen_group, number(), keep_position);
}

// An installation is enough on its own; without one, an auxiliary value assigned to this
// application still puts it in use.
bool Par_UklP::in_use() { return description.code != no_medium || Par_Ukl::in_use(); }

bool Par_UklP::child_available(int i)
{
    // Availability depends on the medium codes of the description. Code 10, for example, offers
    // both nominal gas pressure and nominal gas temperature, code 11 just the temperature and code
    // 12 just the pressure; code 1 offers steam dryness but not the saturation watch.
    const installation_record& d = description;
    switch (i) {
    case app_flow_formula_1: return d.flow1 == flow_computed;
    case app_flow_formula_2: return d.flow2 == flow_computed;
    case app_steam_saturation: return d.code == 0;
    // Water can also be the second medium, so both codes are tested.
    case app_nominal_water_pressure: return d.code == 4 || d.second == 4;
    case app_reference_pressure:
    // Codes above no_medium are excluded here as well, whereas units and tags below are hidden for
    // no_medium alone.
    case app_reference_temperature: return d.code < no_medium;
    case app_reference_properties: return d.code < 10;
    case app_gas: return is_gas(d.code);
    case app_nominal_gas_pressure: return d.code == 10 || d.code == 12;
    case app_nominal_gas_temperature: return d.code == 10 || d.code == 11;
    case app_steam_dryness: return d.code == 1 || d.code == 2;
    case app_units_and_tags: return d.code != no_medium;
    // The installation and the tag stay reachable without a medium. The flow elements also end
    // here and decide about themselves in Par_Zwezka::available().
    default: return true;
    }
}
