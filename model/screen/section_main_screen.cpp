// Section 53: the display screens of the position's system, with the grid of its main screen. Row 1 of
// the grid is the system's value row, each further row a row of main screen codes.
#include "model/display/display_screens.h"
#include "model/display/display_settings.h"
#include "model/display/main_screen.h"
#include "model/display/row_codes.h"
#include "model/document/main_screen_cells.h"
#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/sett.h"
#include "model/sett_fields_main_screen.h"
#include "model/texts/device_text_ids.h"
#include "model/values/value_names.h"

namespace {

void answer_grid(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    const derived_tables& d = doc.derived();
    const int system = item.system();
    if (system >= application_count) {
        route.hide();
        return;
    }
    if (item.cell == 0) {
        if (item.operation == operation_caption) {
            doc.grid_layout.assign(1, d.row_length[system]);
            for (std::uint8_t n : d.main_screen_row_lengths) {
                if (n == 0) break;
                doc.grid_layout.push_back(n);
            }
        }
        route.done();
        return;
    }

    const std::uint8_t code = main_screen_cell_code(d, system, item.instance, item.cell);
    const int value = row_code_value(code, system);
    if (value < 0) {
        route.hide();
        return;
    }
    route.done();
    if (item.operation == operation_caption) {
        if (item.packed() == d.selected_cell) doc.item_flags |= item_highlighted;
        engine_value_caption(doc, static_cast<std::uint8_t>(value), 0, row_code_variant(code));
    } else if (item.operation == operation_edit) {
        doc.select_main_screen_cell(item.packed(), static_cast<std::uint8_t>(system));
        route.answer = answer_items_changed;
    }
}

}  // namespace

void route_main_screen(const screen_item& item, item_route& route)
{
    namespace f = main_screen_field;
    const int system = item.system(), field = item.field;
    const int screens = first_display_mirror_leaf + system;
    const int table = first_main_screen_table + item.instance - 1;   // instance n: table n
    switch (field) {
    case common_field::title:
        answer_system_title(item, text_main_screen_title);
        route.done();
        return;
    case f::placing_help:
        answer_device_text(item, text_main_screen_note);
        route.done();
        return;
    case f::main_screen_grid: return answer_grid(item, route);
    case f::print:
        route.to({root_screens_mirror, screens, first_main_screen_link + system, table, main_table_print})
            .as(presentation_list)
            .at_least(answer_items_changed);
        return;
    case f::table_picture:
        route.to({root_screens_mirror, screens, first_main_screen_link + system, table}).as(presentation_check);
        return;
    case f::auto_browse:
        route.to({root_screens_mirror, screens, first_main_screen_link + system, main_screen_auto_browse})
            .as(presentation_check);
        return;
    case f::thresholds_screen:
        route.to({root_screens_mirror, screens, first_thresholds_screen + system}).as(presentation_check);
        return;
    case f::auto_interval: route.to({root_screens_mirror, display_auto_interval}).as(presentation_list); return;
    default:
        if (field >= f::first_lcd)
            route.to({root_screens_mirror, display_lcd, field - f::first_lcd}).as(presentation_list);
        else if (field >= f::relay_outputs_screen)
            // The display settings' screens, in their children's order.
            route.to({root_screens_mirror, display_relay_outputs + field - f::relay_outputs_screen}).as(presentation_check);
        else
            route.hide();
    }
}
