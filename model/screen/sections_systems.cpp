// Sections of the measurement systems: the systems and their results (20, 22), one main application
// (24 to 27), its flow elements and flow formulas (28 to 31, 45, 46) and its results (32). The route
// arrives with the path [root_main_applications, application].
#include <iterator>

#include "model/applications/par_mkand.h"
#include "model/applications/par_np.h"
#include "model/applications/par_uklp.h"
#include "model/applications/par_zwezka.h"
#include "model/applications/pktodn.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/sett_fields_systems.h"
#include "model/texts/device_texts.h"

namespace {

// Stands for no further step in `below` and no caption override in `caption`. Both must be
// compared with it before they are used as a child or a text number.
constexpr int none = -1;

// Fields of sections 24 to 27, below the application.
struct application_field {
    std::uint8_t field;
    // How many entries of `below` count, 0 to 2. With 0 the route stays at the application itself.
    std::uint8_t length;
    // Entries past `length` are zero-filled and mean nothing, so the length has to be asked, not
    // the bytes.
    std::uint8_t below[2];
    std::uint8_t kind;   // a presentation, or the reference properties' own kinds
    int caption;   // device text of the caption override
    // Passed to at_least as the lowest answer of an edit; rows that leave it out pass
    // answer_nothing, the smallest code.
    std::uint8_t floor = answer_nothing;
};

namespace sf = system_field;
constexpr std::uint8_t saturation = app_steam_saturation;
// Searched from the top by field, so the order of the rows is free but a second row for a field
// would not be reached. Several fields may share a path and differ only in presentation: gas
// density and gas both end at app_gas, one as a number and one as a list, and the two record
// fields read the high and the low side of saturation_event.
constexpr application_field application_fields[] = {
    {sf::name, 1, {app_tag}, presentation_none, none},
    {sf::picture, 0, {}, presentation_none, none},
    {sf::installation, 1, {app_installation}, presentation_none, none},
    {sf::water_pressure, 1, {app_nominal_water_pressure}, presentation_number, none, answer_items_changed},
    {sf::saturation_detect, 2, {saturation, saturation_detect}, presentation_check, none, answer_items_changed},
    {sf::saturation_margin, 2, {saturation, saturation_margin}, presentation_number, none},
    // The saturation group's selectors are named in English in every language; the screen names them as
    // every other alarm and control list is named.
    {sf::saturation_alarm, 2, {saturation, saturation_alarm}, presentation_list, text_alarm},
    {sf::saturation_control, 2, {saturation, saturation_control}, presentation_list, text_control},
    {sf::record_saturation, 2, {saturation, saturation_event}, presentation_check_both_high, text_record_saturation},
    {sf::record_superheating, 2, {saturation, saturation_event}, presentation_check_both_low, text_record_superheating},
    {sf::steam_dryness, 1, {app_steam_dryness}, presentation_number, none},
    {sf::saturation_text, 2, {saturation, saturation_send_text}, presentation_check, none},
    {sf::reference_pressure, 1, {app_reference_pressure}, presentation_number, none, answer_items_changed},
    {sf::reference_temperature, 1, {app_reference_temperature}, presentation_number, none, answer_items_changed},
    {sf::reference_state, 1, {app_reference_properties}, reference_show_state, none},
    {sf::reference_enthalpy, 1, {app_reference_properties}, reference_show_enthalpy, none},
    {sf::reference_density, 1, {app_reference_properties}, reference_show_density, none},
    {sf::gas_density, 1, {app_gas}, presentation_number, none, answer_items_changed},
    {sf::gas, 1, {app_gas}, presentation_list, none, answer_items_changed},
    {sf::gas_pressure, 1, {app_nominal_gas_pressure}, presentation_number, none, answer_items_changed},
    {sf::gas_temperature, 1, {app_nominal_gas_temperature}, presentation_number, none, answer_items_changed},
};

// Fields of the flow element sections, below the application's flow element, in field order from
// `flow_element_field::element`; none addresses the element itself.
struct element_field {
    int below;
    presentation kind;
    const char* caption;   // a symbol in display characters
};

// A row is found by its position, so the rows must keep the order of the field numbers. Symbols
// such as "p\x1E" "0" are written in two pieces because a hex escape swallows every hex digit
// after it: 0, d and D would become part of the escape, while p and m would not and need no split.
constexpr element_field element_fields[] = {
    {none, presentation_none, nullptr},                       // element
    {element_type, presentation_list, nullptr},               // type
    {element_design_pressure, presentation_number, "p\x1E" "0"},
    {element_design_temperature, presentation_number, "T\x1E" "0"},
    {element_factor, presentation_second_number, "\x1A\x1Ep"},   // differential pressure
    {element_factor, presentation_number, "q\x1Em"},         // mass flow
    {element_orifice, presentation_number, "d"},
    {element_orifice_expansion, presentation_number, "c\x1E" "d"},
    {element_pipe, presentation_number, "D"},
    {element_pipe_expansion, presentation_number, "c\x1E" "D"},
    {element_size, presentation_list, nullptr},
    {element_maximum_flow, presentation_number, nullptr},
    {element_first_code, presentation_none, nullptr},         // the maker's coefficients
    {element_first_code + 1, presentation_none, nullptr},
    {element_first_code + 2, presentation_none, nullptr},
    {element_first_code + 3, presentation_none, nullptr},
    {element_first_code + 4, presentation_none, nullptr},
};
// Catches a missing or surplus row when the field range changes: twelve rows before the codes and
// five codes make 17. It cannot notice two rows that changed places.
static_assert(std::size(element_fields) == flow_element_field::first_code + flow_element_field::code_count -
                                               flow_element_field::element);

void route_systems_screen(const screen_item& item, item_route& route)   // 20
{
    switch (item.field) {
    case systems_screen_field::name: route.then({app_tag}); break;
    case systems_screen_field::picture: break;
    case systems_screen_field::installation: route.then({app_installation}); break;
    default: route.hide();
    }
}

// `then` extends the arriving path of the main application, `to` starts again from a root for an
// auxiliary system, and `list` leaves a mode for run_value_list, which works out the system from
// the instance itself.
void route_systems_and_results(const screen_item& item, item_route& route)   // 22
{
    namespace f = systems_results_field;
    // Zero-based index of the auxiliary system, used only where the path starts at
    // root_auxiliary_applications: instance 1 is entry 0.
    const int i = item.instance - 1;
    switch (item.field) {
    case f::system_link: case f::picture: break;
    case f::own_values: route.list(list_by_instance | list_own_part); break;
    case f::added_values: route.list(list_removable | list_by_instance | list_added_part); break;
    case f::add_to_main: route.then({app_auxiliary_values, auxiliary_new_value}); break;
    case f::auxiliary_name: route.to({root_auxiliary_applications, i, common_tag}); break;
    case f::auxiliary_values: route.list(list_removable | list_by_instance | list_auxiliary | list_added_part); break;
    case f::add_to_auxiliary:
        route.to({root_auxiliary_applications, i, common_auxiliary_values, auxiliary_new_value});
        break;
    default: route.hide();
    }
}

void route_application(const screen_item& item, item_route& route)   // 24 to 27
{
    // The title is a composed text and not a node of the tree, so it is answered before the table
    // is searched.
    if (item.field == common_field::title) {
        answer_system_title(item, text_application_title);
        route.done();
        return;
    }
    for (const application_field& f : application_fields) {
        if (f.field != item.field) continue;
        // Adds the child steps one by one. For the saturation alarm, length 2 gives
        // [root_main_applications, application, app_steam_saturation, saturation_alarm]; for the
        // picture, length 0 adds nothing.
        if (f.length >= 1) route.then({f.below[0]});
        if (f.length >= 2) route.then({f.below[1]});
        route.as(f.kind).at_least(f.floor);
        if (f.caption != none) route.named(device_text(f.caption));
        return;
    }
    route.hide();
}

// `element` is the child of the application that holds flow element 1 or 2; route_systems picks it
// by section, so the table serves both.
void route_flow_element(const screen_item& item, item_route& route, int element)   // 28, 30, 45, 46
{
    // The subtraction is done in int, so a field below the first one gives a negative index and is
    // hidden instead of reading outside the table.
    const int index = item.field - flow_element_field::element;
    if (index < 0 || index >= static_cast<int>(std::size(element_fields))) {
        route.hide();
        return;
    }
    const element_field& f = element_fields[index];
    route.then({element});
    if (f.below != none) route.then({f.below});
    // A new element type asks for a rebuild of the screen, while the other fields ask for a
    // refresh of the frame.
    route.as(f.kind).at_least(item.field == flow_element_field::type ? answer_structure : answer_items_changed);
    if (f.caption) route.named(f.caption);
}

// Both fields lead to the same formula node: the change field presents it as a list, the other one
// without a special presentation.
void route_flow_formula(const screen_item& item, item_route& route, int formula)   // 29, 31
{
    route.then({formula}).as(item.field == flow_formula_field::change_formula ? presentation_list : presentation_none);
}

// Every field other than the own values and the add button ends in the list of added values, so
// nothing is hidden here. Without list_by_instance the lists belong to the system of the position,
// and list_style_tag limits the captions to the tag.
void route_results(const screen_item& item, item_route& route)   // 32
{
    if (item.field == results_field::own_values)
        route.list(list_auxiliary | list_own_part | list_style_tag);
    else if (item.field == results_field::add_value)
        route.then({app_auxiliary_values, auxiliary_new_value});
    else
        route.list(list_removable | list_auxiliary | list_added_part | list_style_tag);
}

}  // namespace

// Sections that differ only in the flow element or formula share a function and pass its child
// number: 28 and 45 give element 1, 30 and 46 element 2.
void route_systems(const screen_item& item, item_route& route)
{
    switch (item.section) {
    case 20: return route_systems_screen(item, route);
    case 22: return route_systems_and_results(item, route);
    case 24: case 25: case 26: case 27: return route_application(item, route);
    case 28: case 45: return route_flow_element(item, route, app_flow_element_1);
    case 30: case 46: return route_flow_element(item, route, app_flow_element_2);
    case 29: return route_flow_formula(item, route, app_flow_formula_1);
    case 31: return route_flow_formula(item, route, app_flow_formula_2);
    case 32: return route_results(item, route);
    default: route.hide();
    }
}
