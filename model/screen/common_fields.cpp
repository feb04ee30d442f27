/*
 * Answers the intro text of a screen group and the cells of the system selector. Both take the
 * position from the screen item, write the result to its document and tell the route whether the
 * cell is done or hidden. The selector builds its list of systems afresh on each call, so drawing
 * and clicking agree as long as the document is unchanged.
 */
#include "model/screen/common_fields.h"

#include <iterator>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"

namespace {

// Device text of the intro by screen group in the editor (group 0 has none), and by wizard step.
constexpr int editor_intro[last_screen_group + 1] = {
    -1, text_intro_systems_and_results, text_intro_application, text_intro_value, text_intro_inputs,
    text_intro_relays, text_intro_archives, text_intro_main_screen, text_intro_other_settings,
    text_help_text_messages, text_intro_media, text_intro_administration};
constexpr int wizard_intro[3] = {text_intro_wizard_systems, text_intro_wizard_auxiliary_values,
                                 text_intro_wizard_application};

}  // namespace

void answer_intro_text(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    const int group = item.where.group;
    int text = -1;
    // A wizard group past the three steps falls through to the editor's table: group 5 gets the
    // relays intro. A group past both tables gets an empty caption.
    if (item.wizard && group < static_cast<int>(std::size(wizard_intro)))
        text = wizard_intro[group];
    else if (group < static_cast<int>(std::size(editor_intro)))
        text = editor_intro[group];
    doc.caption = text >= 0 ? device_text(text) : "";
    route.done();
}

void answer_system_selector(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    if (item.wizard) {
        route.hide();
        return;
    }
    // Group 2 shows the main systems whether they have values or not; elsewhere the systems with values.
    std::uint8_t listed[application_count];
    std::uint8_t count = 0;
    for (std::uint8_t k = 0; k < application_count; ++k) {
        const bool shown =
            item.where.group == group_application ? k < main_application_count : doc.derived().row_length[k] != 0;
        // Packs the shown systems together: if only 0 and 2 are shown, listed holds 0, 2 and cell
        // 2 means system 2.
        if (shown) listed[count++] = k;
    }
    // Cell 0 stands for the selector as a whole and reports its layout, one row of count cells;
    // the systems begin at cell 1.
    if (item.cell == 0) {
        if (item.operation == operation_caption) doc.grid_layout.assign(1, count);
        route.done();
        return;
    }
    // Must come before the lookup below, because entries of listed from count on are never set.
    if (item.cell > count) {
        route.hide();
        return;
    }
    const std::uint8_t system = listed[item.cell - 1];
    route.done();
    if (item.operation == operation_caption) {
        doc.caption = std::string(1, application_letters[system]);
        if (system == item.system()) doc.item_flags |= item_highlighted;
    } else if (item.operation == operation_edit) {
        // Only the system changes; the other two parts of the position are kept.
        route.answer = doc.go_to_position(keep_position, system, keep_position);
    }
}
