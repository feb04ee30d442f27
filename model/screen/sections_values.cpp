// Sections of the position's process value in the position's system: its individual display screens
// (33), its details (34 to 38), its thresholds (39) and its totalisers (40).
#include <iterator>

#include "model/applications/par_kand.h"
#include "model/applications/par_uklp.h"
#include "model/archives/archives.h"
#include "model/display/display_screens.h"
#include "model/display/display_settings.h"
#include "model/display/value_screens.h"
#include "model/document/sett_qr7.h"
#include "model/functions/thresholds.h"
#include "model/functions/totalisers.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/sett.h"
#include "model/sett_fields_values.h"
#include "model/texts/device_texts.h"
#include "model/values/par_kanu.h"

namespace {

// Marks an absent child, caption or column; it is tested before the number is used as an index or
// a path step.
constexpr int none = -1;

// Gives 0 for an index out of range and for a value that does not exist, so callers can test a
// flag without checking the value first.
std::uint8_t value_flags_of(const screen_item& item, int v)
{
    if (v < 0 || v >= process_value_count || !item.doc.values[v].value) return 0;
    return item.doc.values[v].value->value_flags();
}

void route_display_screens(const screen_item& item, item_route& route)   // 33
{
    namespace f = value_screens_field;
    const int system = item.system(), value = item.value();
    // Of a distance to saturation only the value list shows; the wizard shows no current output line.
    if (item.field != f::values_grid && (value_flags_of(item, value) & value_saturation_distance)) {
        route.hide();
        return;
    }
    if (item.field == f::current_output && item.wizard) {
        route.hide();
        return;
    }
    struct screens_field {
        int below;
        presentation kind;
    };
    // Fields format to auto_browse; none addresses the value's screens group itself.
    static constexpr screens_field screens_fields[] = {
        {value_screen_format, presentation_list},   {value_screen_bar_full, presentation_number},
        {value_screen_bar_zero, presentation_number}, {none, presentation_none},
        {value_screen_auto_browse, presentation_check},
    };
    // The table is indexed by the distance from the format field, so it needs one row for each
    // field from format to auto_browse, in the same order.
    static_assert(std::size(screens_fields) == f::auto_browse - f::format + 1);
    switch (item.field) {
    case f::format: case f::bar_full: case f::bar_zero: case f::primary: case f::auto_browse: {
        const screens_field& c = screens_fields[item.field - f::format];
        // The value's screens group is reached through the mirror leaf of its system and then the
        // link of the value. The row below adds a child, or stays at the group when it has none.
        route.to({root_screens_mirror, first_display_mirror_leaf + system, first_value_screens_link + value})
            .as(c.kind);
        if (c.below != none) route.then({c.below});
        return;
    }
    // Both parts together select the whole row of the position's system; in that mode
    // run_value_list also highlights the value of the position.
    case f::values_grid: route.list(list_auxiliary | list_added_part | list_own_part); return;
    case f::main_archive: route.to({root_main_archive, archive_values}).as(presentation_current_value); return;
    case f::hourly_archive: route.to({root_hourly_archive, hourly_values}).as(presentation_current_value); return;
    case f::current_output: route.to({root_current_outputs, 0}).as(presentation_current_value); return;
    default:
        // Variant fields form a consecutive range that maps straight onto the children:
        // first_variant + 2 leads to first_screen_variant + 2.
        if (item.field >= f::first_variant && item.field <= f::last_variant)
            route.to({root_screens_mirror, first_display_mirror_leaf + system, first_value_screens_link + value,
                      first_screen_variant + item.field - f::first_variant});
        else
            route.hide();
    }
}

void route_main_value(const screen_item& item, item_route& route)   // 34 to 36
{
    const int system = item.system(), value = item.value();
    // In section 36 the tag is only shown: the engine composes the caption from letter and tag,
    // and no path is set. In sections 34 and 35 the same field goes on to the tag's list below.
    if (item.section == 36 && item.field == value_field::tag) {
        if (!(value < process_value_count && item.doc.values[value].value)) {
            route.hide();
            return;
        }
        engine_value_caption(item.doc, static_cast<std::uint8_t>(value), value_style_letter | value_style_tag,
                             no_variant);
        route.done();
        return;
    }
    if (item.section == 36 && item.field == value_field::special_value_note) {
        answer_device_text(item, text_special_value_note);
        route.done();
        return;
    }
    // The remainder turns the value number into its place within its own system, as the system is
    // already a step of the path: value 2 * values_per_main_application + 3 gives 3. A field that
    // is neither the assignment nor the tag is routed as the unit.
    if (item.field == value_field::input_assignment)
        route.to({root_input_assignment}).as(presentation_current_value);
    else
        route.to({root_main_applications, system, app_units_and_tags, value % values_per_main_application,
                  item.field == value_field::tag ? main_value_tag : main_value_unit})
            .as(presentation_list);
}

// One row of a field table: the child to append, its presentation, and optionally a caption text
// and a lowest answer. It serves auxiliary values and thresholds through route_column.
struct column {
    std::uint8_t field;
    std::uint8_t below;
    presentation kind;
    int caption = none;   // device text of the caption override
    std::uint8_t floor = answer_nothing;
};

// Two fields may lead to one child: unit_list offers the unit as a list and typed_unit gives the
// same node without one, and the formula fields are paired likewise.
constexpr column auxiliary_columns[] = {
    {value_field::tag, auxiliary_tag, presentation_none},
    {value_field::symbol, auxiliary_symbol, presentation_none},
    {value_field::unit_list, auxiliary_unit, presentation_list},
    {value_field::typed_unit, auxiliary_unit, presentation_none},
    {value_field::type, auxiliary_type, presentation_list, none, answer_items_changed},
    {value_field::ignore_units, auxiliary_ignore_units, presentation_list, none, answer_items_changed},
    {value_field::formula, auxiliary_formula, presentation_none},
    {value_field::change_formula, auxiliary_formula, presentation_list},
};

namespace tf = threshold_field;
// Crossing and releasing share the event line; the presentations for the high and the low side
// tell them apart, and each row brings its own caption.
constexpr column threshold_columns[] = {
    {tf::mode, threshold_mode_line, presentation_list_without_first, none, answer_items_changed},
    {tf::level, threshold_level_line, presentation_number},
    {tf::hysteresis, threshold_hysteresis_line, presentation_number},
    {tf::alarm, threshold_alarm_line, presentation_list},
    {tf::control, threshold_control_line, presentation_list},
    {tf::crossing, threshold_event_line, presentation_check_both_high, text_record_crossing},
    {tf::releasing, threshold_event_line, presentation_check_both_low, text_record_releasing},
    {tf::swap_intervals, threshold_swap_intervals_line, presentation_check},
    {tf::colour, threshold_colour_line, presentation_list},
    {tf::send_text, threshold_send_text_line, presentation_check},
};

// The route below the path already in `route` for the field's column, or hidden without one.
template <std::size_t n>
void route_column(const screen_item& item, item_route& route, const column (&columns)[n])
{
    // The caller must have set the base path already, as this only appends one child. The first
    // row with the field wins.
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
    if (item.field == value_field::input_assignment) {
        route.to({root_input_assignment}).as(presentation_current_value);
        return;
    }
    // Systems are numbered with the main applications first, so system main_application_count + 1
    // is auxiliary application 1. Values are counted from first_auxiliary_value in both branches.
    if (system < main_application_count)
        route.to({root_main_applications, system, app_auxiliary_values, value - first_auxiliary_value});
    else
        route.to({root_auxiliary_applications, system - main_application_count, common_auxiliary_values,
                  value - first_auxiliary_value});
    route_column(item, route, auxiliary_columns);
}

void route_threshold(const screen_item& item, item_route& route)   // 39
{
    // Instances run from 1 to threshold_count; this check keeps the zero-based index in the path
    // within range.
    if (item.instance < 1 || item.instance > threshold_count) {
        route.hide();
        return;
    }
    route.to({root_thresholds_mirror, item.system(), item.value(), item.instance - 1});
    route_column(item, route, threshold_columns);
}

// The child of a totaliser below [root_totalisers_mirror, system, value, instance - 1] for the fields
// mode, limit, unit, format and algorithm (the column); none where the variant has no such child.
constexpr int totaliser_child(int variant, int column)
{
    // The caller has to pass a valid variant and a column from 0 to 4, since neither is checked
    // here. Column 0, the mode, is child 0 for every variant; a negative entry in the table
    // becomes none.
    const totaliser_children& c = totaliser_children_of[variant];
    const int children[5] = {0, c.limit, c.unit, c.format, c.algorithm};
    return children[column] < 0 ? none : children[column];
}
// Runs parallel to the columns of totaliser_child: mode, limit, unit, format, algorithm.
constexpr presentation totaliser_kinds[5] = {presentation_list, presentation_number, presentation_list, presentation_list,
                                             presentation_list};
// The number of Polish in select_device_language.
constexpr std::uint8_t polish = 0;

void route_totaliser(const screen_item& item, item_route& route)   // 40
{
    const int variant = item.instance - 1;
    if (variant < 0 || variant >= variant_count) {
        route.hide();
        return;
    }
    if (item.field == totaliser_field::hourly_archive) {
        // The presentation number carries the 1-based instance, not the zero-based variant.
        route.to({root_hourly_archive, hourly_totalisers}).as(presentation_totaliser_variant + item.instance);
        totaliser_masks* masks = item.doc.groups.totaliser_menu;
        // Without a mask table, or for a value past the process values, the mask is 0, so the item
        // counts as switched off.
        const int mask = masks && item.value() < process_value_count ? masks->totaliser_mask(item.value()) : 0;
        // Bit n belongs to variant n: instance 3 is variant 2 and tests bit value 4. A clear bit
        // leaves the item shown but takes away its enabled flag.
        if (!(mask & (1 << variant))) route.clear_flags = item_enabled;
        return;
    }
    int column = none;
    switch (item.field) {
    case totaliser_field::mode: case totaliser_field::limit: case totaliser_field::unit: case totaliser_field::format:
        // Relies on mode, limit, unit and format having consecutive field numbers, which gives
        // columns 0 to 3.
        column = item.field - totaliser_field::mode;
        break;
    // The algorithm is column 4 and appears only with Polish device texts; in other languages the
    // column stays none and the item is hidden.
    case totaliser_field::algorithm: column = device_language() == polish ? 4 : none; break;
    default: break;
    }
    // The column is tested first because none would otherwise index the child array with -1.
    if (column == none || totaliser_child(variant, column) == none) {
        route.hide();
        return;
    }
    // A new mode asks for a rebuild of the screen; the other fields set no lowest answer.
    route.to({root_totalisers_mirror, item.system(), item.value(), variant, totaliser_child(variant, column)})
        .as(totaliser_kinds[column])
        .at_least(item.field == totaliser_field::mode ? answer_structure : answer_nothing);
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
