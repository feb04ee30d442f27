// Sections of the measurement systems: the systems and their results (20, 22), one main application
// (24 to 27), its flow elements and flow formulas (28 to 31, 45, 46) and its results (32). The route
// arrives with the path [root_main_applications, application].
#include <iterator>

#include "model/applications/par_uklp.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/texts/device_texts.h"

namespace {

constexpr int none = -1;

// Fields of sections 24 to 27, below the application.
struct application_field {
    std::uint8_t field;
    std::uint8_t length;
    std::uint8_t below[2];
    std::uint8_t kind;
    int caption;   // device text of the caption override
    std::uint8_t floor = answer_nothing;
};

// Below the steam saturation group: 0 detect, 1 margin, 2 and 3 the relay selectors, 4 event, 5 send text.
constexpr std::uint8_t saturation = app_steam_saturation;
constexpr application_field application_fields[] = {
    {3, 1, {app_tag}, 0, none},
    {4, 0, {}, 0, none},
    {5, 1, {app_installation}, 0, none},
    {6, 1, {app_nominal_water_pressure}, 8, none, answer_items_changed},
    {7, 2, {saturation, 0}, 3, none, answer_items_changed},
    {8, 2, {saturation, 1}, 8, none},
    {9, 2, {saturation, 2}, 1, none},
    {10, 2, {saturation, 3}, 1, none},
    {11, 2, {saturation, 4}, 6, 424},
    {12, 2, {saturation, 4}, 5, 425},
    {13, 1, {app_steam_dryness}, 8, none},
    {14, 2, {saturation, 5}, 3, none},
    {16, 1, {app_reference_pressure}, 8, none, answer_items_changed},
    {17, 1, {app_reference_temperature}, 8, none, answer_items_changed},
    {18, 1, {app_reference_properties}, 1, none},
    {19, 1, {app_reference_properties}, 2, none},
    {20, 1, {app_reference_properties}, 3, none},
    {21, 1, {app_gas}, 8, none, answer_items_changed},
    {32, 1, {app_gas}, 1, none, answer_items_changed},
    {33, 1, {app_nominal_gas_pressure}, 8, none, answer_items_changed},
    {34, 1, {app_nominal_gas_temperature}, 8, none, answer_items_changed},
};

constexpr int application_title = 265;   // "SETTINGS OF MAIN APPLICATION $"

// Fields of the flow element sections, below the application's flow element; none addresses the element
// itself.
struct element_field {
    int below;
    std::uint8_t kind;
    const char* caption;   // a symbol in display characters
};

constexpr element_field element_fields[] = {
    /* 3 */ {none, 0, nullptr},     /* 4 */ {0, 1, nullptr},         /* 5 */ {1, 8, "p\x1E" "0"},
    /* 6 */ {2, 8, "T\x1E" "0"},    /* 7 */ {3, 9, "\x1A\x1Ep"},     /* 8 */ {3, 8, "q\x1Em"},
    /* 9 */ {4, 8, "d"},            /* 10 */ {5, 8, "c\x1E" "d"},    /* 11 */ {6, 8, "D"},
    /* 12 */ {7, 8, "c\x1E" "D"},   /* 13 */ {8, 1, nullptr},        /* 14 */ {9, 8, nullptr},
    /* 15 */ {10, 0, nullptr},      /* 16 */ {11, 0, nullptr},       /* 17 */ {12, 0, nullptr},
    /* 18 */ {13, 0, nullptr},      /* 19 */ {14, 0, nullptr},
};
constexpr int first_element_field = 3;

void route_systems_screen(const screen_item& item, item_route& route)   // 20
{
    switch (item.field) {
    case 3: route.then({app_tag}); break;
    case 4: break;
    case 5: route.then({app_installation}); break;
    default: route.hide();
    }
}

void route_systems_and_results(const screen_item& item, item_route& route)   // 22
{
    const int i = item.instance - 1;
    switch (item.field) {
    case 3: case 4: break;
    case 5: route.list(list_by_instance | list_own_part); break;
    case 6: route.list(list_removable | list_by_instance | list_added_part); break;
    case 7: route.then({app_auxiliary_values, 8}); break;
    case 8: route.to({root_auxiliary_applications, i, 2}); break;
    case 9: route.list(list_removable | list_by_instance | list_auxiliary | list_added_part); break;
    case 10: route.to({root_auxiliary_applications, i, 0, 8}); break;
    default: route.hide();
    }
}

void route_application(const screen_item& item, item_route& route)   // 24 to 27
{
    if (item.field == 0) {
        answer_system_title(item, application_title);
        route.done();
        return;
    }
    for (const application_field& f : application_fields) {
        if (f.field != item.field) continue;
        if (f.length >= 1) route.then({f.below[0]});
        if (f.length >= 2) route.then({f.below[1]});
        route.as(f.kind).at_least(f.floor);
        if (f.caption != none) route.named(device_text(f.caption));
        return;
    }
    route.hide();
}

void route_flow_element(const screen_item& item, item_route& route, int element)   // 28, 30, 45, 46
{
    const int index = item.field - first_element_field;
    if (index < 0 || index >= static_cast<int>(std::size(element_fields))) {
        route.hide();
        return;
    }
    const element_field& f = element_fields[index];
    route.then({element});
    if (f.below != none) route.then({f.below});
    route.as(f.kind).at_least(item.field == 4 ? answer_structure : answer_items_changed);
    if (f.caption) route.named(f.caption);
}

void route_results(const screen_item& item, item_route& route)   // 32
{
    if (item.field == 3)
        route.list(list_auxiliary | list_own_part | list_style_tag);
    else if (item.field == 5)
        route.then({app_auxiliary_values, 8});
    else
        route.list(list_removable | list_auxiliary | list_added_part | list_style_tag);
}

}  // namespace

void route_systems(const screen_item& item, item_route& route)
{
    switch (item.section) {
    case 20: return route_systems_screen(item, route);
    case 22: return route_systems_and_results(item, route);
    case 24: case 25: case 26: case 27: return route_application(item, route);
    case 28: case 45: return route_flow_element(item, route, app_flow_element_1);
    case 30: case 46: return route_flow_element(item, route, app_flow_element_2);
    case 29: route.then({app_flow_formula_1}).as(item.field == 5 ? 1 : 0); return;
    case 31: route.then({app_flow_formula_2}).as(item.field == 5 ? 1 : 0); return;
    case 32: return route_results(item, route);
    default: route.hide();
    }
}
