// The screen engine: takes an item id apart, answers the fields common to every section (the intro text
// and the system selector), asks the section table for the item's route and carries the operation out on
// a value list or through the menu-action walk of a parameter tree.
#include "model/screen/screen_engine.h"

#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/screen/common_fields.h"
#include "model/sett_fields_common.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/sett.h"
#include "model/tree/par.h"
#include "model/tree/tree_interfaces.h"

namespace {

bool is_measurement_section(std::uint8_t section)
{
    return (section >= 20 && section <= 32) || section == 45 || section == 46;
}

constexpr std::uint8_t admin_section = 56;

// Nothing stands at the item: it is not shown, says nothing and refuses every edit.
void hide_item(const screen_item& item)
{
    sett_qr7& doc = item.doc;
    switch (item.operation) {
    case operation_caption:
        doc.item_flags = 0;
        doc.caption.clear();
        break;
    case operation_help:
        doc.caption.clear();
        break;
    default:
        doc.operation = answer_nothing;
        break;
    }
}

// Answers whether the walk brought the image up to date with the settings tree.
bool walk_route(const screen_item& item, const item_route& route, bool image_followed_tree)
{
    sett_qr7& doc = item.doc;
    doc.item_path.fill(path_end);
    for (int i = 0; i < route.length; ++i) doc.item_path[i] = route.path[i];
    if (route.sets_kind) doc.presentation_kind = route.kind;

    Par_Gr* root = item.section == admin_section ? doc.admin_tree() : doc.settings_tree();
    if (!root) {
        hide_item(item);
        return false;
    }
    // The settings tree's root keeps the image up to date with it after an edit.
    auto* settings = dynamic_cast<settings_root*>(root);
    const settings_root::walk_result walked = settings ? settings->walk_to_item(image_followed_tree)
                                                       : settings_root::walk_result{root->menu_action(0, 0, 0), false};
    std::uint8_t answer = walked.answer;
    // The walk hides an item whose path leaves the tree.
    if (item.operation == operation_caption && doc.item_flags == 0) {
        hide_item(item);
        return false;
    }

    if (route.caption_override) doc.caption = route.caption_override;
    if (item.operation == operation_caption) {
        doc.item_flags &= static_cast<std::uint8_t>(~route.clear_flags);
        if (route.numbered && !doc.caption.empty())
            doc.caption.insert(0, {static_cast<char>('0' + item.instance), '.', ' '});
    }
    if (answer != answer_nothing && answer < route.floor) answer = route.floor;
    doc.operation = answer;
    return walked.image_follows_tree;
}

}  // namespace

bool run_screen_engine(sett_qr7& doc, std::uint32_t packed_id, bool image_followed_tree)
{
    const screen_item item{item_id::unpack(packed_id), doc, doc.operation, doc.wizard != 0, doc.where()};
    // The administration screen's grids tell their rows' parameters which cell is meant.
    if (item.section == admin_section) doc.item_cell = item.cell;

    item_route route;
    if (item.field == common_field::intro) {
        answer_intro_text(item, route);
    } else if (item.field == common_field::system_selector) {
        answer_system_selector(item, route);
    } else {
        // The measurement sections lie below a main application: the instance's (20, 22) or the position's.
        if (is_measurement_section(item.section)) {
            const int application = item.section == 20 || item.section == 22 ? item.instance - 1 : item.system();
            route.to({root_main_applications, application});
        }
        route_item(item, route);
    }

    if (route.what == item_route::outcome::value_list) run_value_list(item, route);
    switch (route.what) {
    case item_route::outcome::hidden:
        hide_item(item);
        return false;
    case item_route::outcome::answered:
        if (item.operation == operation_edit) doc.operation = route.answer;
        // A pop-up that an answered item opened has nothing to hand back.
        if (item.operation == operation_popup_done) doc.operation = answer_popup_closed;
        return false;
    case item_route::outcome::value_list:   // run above
        return false;
    case item_route::outcome::walk:
        return walk_route(item, route, image_followed_tree);
    }
    return false;
}
