// Sections of the position's process value in the position's system: its individual display screens
// (33), its details (34 to 38), its thresholds (39) and its totalisers (40).
#include <iterator>

#include "model/applications/par_uklp.h"
#include "model/display/display_screens.h"
#include "model/display/display_settings.h"
#include "model/display/value_screens.h"
#include "model/document/sett_qr7.h"
#include "model/functions/thresholds.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"

namespace {

constexpr int none = -1;

std::uint8_t value_flags_of(const screen_item& item, int v)
{
    if (v < 0 || v >= process_value_count || !item.doc.values[v].value) return 0;
    return item.doc.values[v].value->value_flags();
}

constexpr int first_variant_field = 16;   // fields 16 and on: the screen variants of the value

void route_display_screens(const screen_item& item, item_route& route)   // 33
{
    const int system = item.system(), value = item.value();
    // Of a distance to saturation only the value list shows; the wizard shows no current output line.
    if (item.field != 34 && (value_flags_of(item, value) & value_saturation_distance)) {
        route.hide();
        return;
    }
    if (item.field == 37 && item.wizard) {
        route.hide();
        return;
    }
    static constexpr int below[5] = {0, 1, 2, none, 3};
    static constexpr std::uint8_t kinds[5] = {1, 8, 8, 0, 3};
    switch (item.field) {
    case 3: case 4: case 5: case 6: case 7: {
        const int f = item.field - 3;
        route.to({root_screens_mirror, first_display_mirror_leaf + system, first_value_screens_link + value})
            .as(kinds[f]);
        if (below[f] != none) route.then({below[f]});
        return;
    }
    case 34: route.list(list_auxiliary | list_added_part | list_own_part); return;
    case 35: route.to({root_main_archive, 2}).as(kind_current_value); return;
    case 36: route.to({root_hourly_archive, 1}).as(kind_current_value); return;
    case 37: route.to({root_current_outputs, 0}).as(kind_current_value); return;
    default:
        if (item.field >= first_variant_field && item.field <= 31)
            route.to({root_screens_mirror, first_display_mirror_leaf + system, first_value_screens_link + value,
                      first_screen_variant + item.field - first_variant_field});
        else
            route.hide();
    }
}

constexpr int special_value_note = 448;

void route_main_value(const screen_item& item, item_route& route)   // 34 to 36
{
    const int system = item.system(), value = item.value();
    if (item.section == 36 && item.field == 3) {
        if (!(value < process_value_count && item.doc.values[value].value)) {
            route.hide();
            return;
        }
        engine_value_caption(item.doc, static_cast<std::uint8_t>(value), value_style_letter | value_style_tag,
                             no_variant);
        route.done();
        return;
    }
    if (item.section == 36 && item.field == 12) {
        answer_device_text(item, special_value_note);
        route.done();
        return;
    }
    if (item.field == 7)
        route.to({root_input_assignment}).as(kind_current_value);
    else
        route.to({root_main_applications, system, app_units_and_tags, value % values_per_main_application,
                  item.field == 3 ? 1 : 0})
            .as(1);
}

struct column {
    std::uint8_t field;
    std::uint8_t below;
    std::uint8_t kind;
    int caption = none;   // device text of the caption override
    std::uint8_t floor = answer_nothing;
};

constexpr column auxiliary_columns[] = {
    {3, 4, 0},  {4, 5, 0},  {5, 3, 1},  {6, 3, 0},
    {8, 0, 1, none, answer_items_changed},  {9, 1, 1, none, answer_items_changed},  {10, 2, 0}, {11, 2, 1},
};

constexpr column threshold_columns[] = {
    {3, 0, 2, none, answer_items_changed}, {4, 1, 8},  {5, 2, 8},   {6, 3, 1},  {7, 4, 1},
    {8, 5, 6, 500},                        {9, 5, 5, 501}, {10, 6, 3}, {11, 7, 1}, {12, 8, 3},
};

// The route below the path already in `route` for the field's column, or hidden without one.
template <std::size_t n>
void route_column(const screen_item& item, item_route& route, const column (&columns)[n])
{
    for (const column& c : columns) {
        if (c.field != item.field) continue;
        route.then({c.below}).as(c.kind).at_least(c.floor);
        if (c.caption != none) route.named(device_text(c.caption));
        return;
    }
    route.hide();
}

void route_auxiliary_value(const screen_item& item, item_route& route)   // 37, 38
{
    const int system = item.system(), value = item.value();
    if (item.field == 7) {
        route.to({root_input_assignment}).as(kind_current_value);
        return;
    }
    if (system < main_application_count)
        route.to({root_main_applications, system, app_auxiliary_values, value - first_auxiliary_value});
    else
        route.to({root_auxiliary_applications, system - main_application_count, 0, value - first_auxiliary_value});
    route_column(item, route, auxiliary_columns);
}

void route_threshold(const screen_item& item, item_route& route)   // 39
{
    if (item.instance < 1 || item.instance > threshold_count) {
        route.hide();
        return;
    }
    route.to({root_thresholds_mirror, item.system(), item.value(), item.instance - 1});
    route_column(item, route, threshold_columns);
}

// Children of a totaliser below [root_totalisers_mirror, system, value, instance - 1] by instance, for
// fields 3, 4, 5, 6 and 8.
constexpr int totaliser_children[4][5] = {
    {0, 0, 1, 2, none},
    {0, 0, 1, 2, none},
    {0, 2, 3, 4, 1},
    {0, 1, 2, 3, 5},
};
constexpr std::uint8_t totaliser_kinds[5] = {1, 8, 1, 1, 1};
constexpr std::uint8_t polish = 0;

void route_totaliser(const screen_item& item, item_route& route)   // 40
{
    const int variant = item.instance - 1;
    if (variant < 0 || variant > 3) {
        route.hide();
        return;
    }
    if (item.field == 7) {
        route.to({root_hourly_archive, 0}).as(kind_totaliser_variant + item.instance);
        totaliser_masks* masks = item.doc.groups.totaliser_menu;
        const int mask = masks && item.value() < process_value_count ? masks->totaliser_mask(item.value()) : 0;
        if (!(mask & (1 << variant))) route.clear_flags = item_enabled;
        return;
    }
    int column = none;
    switch (item.field) {
    case 3: case 4: case 5: case 6: column = item.field - 3; break;
    case 8: column = device_language() == polish ? 4 : none; break;
    default: break;
    }
    if (column == none || totaliser_children[variant][column] == none) {
        route.hide();
        return;
    }
    route.to({root_totalisers_mirror, item.system(), item.value(), variant, totaliser_children[variant][column]})
        .as(totaliser_kinds[column])
        .at_least(item.field == 3 ? answer_structure : answer_nothing);
}

}  // namespace

void route_values(const screen_item& item, item_route& route)
{
    switch (item.section) {
    case 33: return route_display_screens(item, route);
    case 34: case 35: case 36: return route_main_value(item, route);
    case 37: case 38: return route_auxiliary_value(item, route);
    case 39: return route_threshold(item, route);
    case 40: return route_totaliser(item, route);
    default: route.hide();
    }
}
