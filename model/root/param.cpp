/*
 * Builds the root of the settings tree, decides which children the menu offers and keeps the
 * settings image in step with the tree. An edit walk clears the record of the edited place, lets
 * the base group carry the operation to its item, and then refreshes the image if an edit or a
 * finished pop-up gave an answer. The refresh writes one group when the record proves that enough,
 * otherwise the whole tree. Either way the write lies between begin_collection() and
 * rebuild_pool() of the document's formula book. current_document must be set before the root is
 * built.
 */
#include "model/root/param.h"

#include <utility>

#include "model/applications/par_mkand.h"
#include "model/applications/par_ukl.h"
#include "model/archives/archives.h"
#include "model/communication/ethernet_port.h"
#include "model/communication/rs485_port.h"
#include "model/communication/text_messages.h"
#include "model/display/display_screens.h"
#include "model/display/display_settings.h"
#include "model/functions/current_outputs.h"
#include "model/functions/month_start.h"
#include "model/functions/relay_outputs.h"
#include "model/functions/thresholds.h"
#include "model/functions/totalisers.h"
#include "model/inputs/par_przyp.h"
#include "model/inputs/par_wej.h"
#include "model/root/general_settings.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/tree/par_hier.h"
#include "model/tree/walk_state.h"
#include "model/values/par_opis.h"

namespace {

constexpr auto root_rows = std::to_array<help_row<root_child>>({
    {root_screens, no_help},
    {root_screens_mirror, text_help_screens_mirror},
    {root_relays, text_help_relays},
    {root_auxiliary_values, no_help},
    {root_main_applications, no_help},
    {root_auxiliary_applications, text_help_auxiliary_applications},
    {root_input_assignment, no_help},
    {root_inputs, text_help_inputs},
    {root_thresholds, no_help},
    {root_thresholds_mirror, text_help_thresholds_mirror},
    {root_totalisers, no_help},
    {root_totalisers_mirror, text_help_totalisers_mirror},
    {root_totaliser_places, no_help},
    {root_month_start, text_help_month_start},
    {root_current_outputs, text_help_current_outputs},
    {root_main_archive, text_help_main_archive},
    {root_hourly_archive, text_help_hourly_archive},
    {root_rs485, text_help_rs485},
    {root_ethernet, text_help_ethernet},
    {root_text_messages, text_help_text_messages},
    {root_device_tag, text_help_device_tag},
    {root_barometric_pressure, text_help_barometric_pressure},
    {root_daylight_saving, text_help_daylight_saving},
    {root_unit_set, no_help},
});
// Stops the build when a row is out of step with the enum, which would otherwise show help under
// the wrong child.
static_assert(rows_in_child_order(root_rows, root_child_count));

}  // namespace

Param::Param() : Par_Gr(device_text(text_settings), root_child_count, help_column<root_rows>())
{
    // Registered before the children are made, so their constructors can already find the root
    // through the document.
    current_document->groups.root = this;
    // Stand-ins hold the image bytes of the groups that are not built yet, at their places.
    Par_MPlan* screens = add(root_screens, new Par_MPlan());
    // The mirror is built on the screens group itself, so that group must be made first.
    add(root_screens_mirror, new Par_HPlan(*screens));
    add(root_relays, new Par_MPk());
    // The auxiliary values come before the applications: their formula leaves take the lower pool indexes.
    add(root_auxiliary_values, new Par_MKanD());
    add(root_main_applications, new Par_MUkl(true));
    add(root_auxiliary_applications, new Par_MUkl(false));
    add(root_input_assignment, new Par_Przyp());
    add(root_inputs, new Par_MWej());
    // The inner add() runs first and returns the new thresholds group, which the mirror then
    // receives; the totalisers below work the same way.
    add(root_thresholds_mirror, new Par_Hier(add(root_thresholds, new Par_MMProg()), application_count, 0));
    add(root_totalisers_mirror, new Par_Hier(add(root_totalisers, new Par_MMSum()), application_count, 0));
    add(root_totaliser_places, new Par_PrzSum());
    add(root_month_start, new Par_RSum());
    add(root_current_outputs, new Par_MWyj());
    add(root_main_archive, new Par_Arch());
    add(root_hourly_archive, new Par_ArchS());
    add(root_rs485, new Par_RS());
    add(root_ethernet, new Par_Eth());
    add(root_text_messages, new Par_GSM());
    add(root_device_tag, new Par_Opis(tag_kind::device));
    add(root_barometric_pressure, new Par_CisnNorm());
    add(root_daylight_saving, make_daylight_saving());
    add(root_unit_set, new Par_UnitSet());
}

Param::~Param()
{
    // Clears the entry only if it still names this root, so destroying an old tree does not
    // unregister a newer one. The document may already be gone.
    if (current_document && current_document->groups.root == this) current_document->groups.root = nullptr;
}

bool Param::child_available(int i)
{
    switch (i) {
    case root_unit_set: return false;
    case root_auxiliary_applications: return current_document->model_type == model_type_k316;
    case root_text_messages: {
        // Text messages go out through the modem on the RS-485 port.
        const Par_RS* port = current_document->groups.rs485;
        // With no port registered in the document, text messages are unavailable.
        return port && port->protocol() == protocol_gsm;
    }
    default: return true;
    }
}

// This caller does not vouch that the image followed the tree, so an accepted edit gets the full
// write.
std::uint8_t Param::menu_action(std::uint8_t, std::uint8_t, std::uint8_t) { return walk_to_item(false).answer; }

settings_root::walk_result Param::walk_to_item(bool image_followed_tree)
{
    // A place left over from an earlier walk would otherwise pass for the one edited now.
    current_walk.edited = {};
    const std::uint8_t answer = Par_Gr::menu_action(0, 0, 0);
    const std::uint8_t operation = current_document->operation;
    if (answer == answer_nothing || (operation != operation_edit && operation != operation_popup_done))
        return {answer, false};
    // A finished pop-up passes false for the changed value, so it gets the full write whatever the
    // record says.
    refresh_after_edit(operation == operation_edit && answer == answer_value_changed, image_followed_tree);
    return {answer, true};
}

void Param::refresh_after_edit(bool value_changed, bool image_followed_tree)
{
    // Takes the record and empties it in one step, so no later refresh can use it again.
    const edit_site site = std::exchange(current_walk.edited, edit_site{});
    // The group must still show the copy the edit was made in.
    const bool one_leaf = image_followed_tree && value_changed && site.group && site.leaf && site.image_position &&
                          site.group->image_position() == site.image_position && site.leaf->edit_stays_in_leaf();
    // One missing condition is enough for the full write: an incomplete record, a group now at
    // another image position, or a leaf whose edit reaches beyond itself.
    if (!one_leaf) {
        refresh_after_change();
    } else {
        formula_book& formulas = current_document->formulas;
        formulas.begin_collection();
        image_cursor at = site.group->image_position();
        // The root's own transfer would write every group: here only its leaves.
        if (site.group == this)
            transfer_leaves(at, transfer_write_tree);
        else
            site.group->transfer(at, transfer_write_tree);
        formulas.rebuild_pool();
    }
}

void Param::refresh_after_change()
{
    // Done before the write so that the image receives the refreshed units; an input that is not
    // there is skipped.
    for (int k = 0; k < current_document->input_count; ++k)
        if (Par_Wej* input = input_of_document(k)) input->refresh_units();
    // Items that stopped existing leave the archives' lists before the tree is written.
    static_cast<Par_Arch*>(child(root_main_archive))->clean_up();
    // Both casts are unchecked and rely on the constructor having put a Par_Arch and a Par_ArchS
    // at these places.
    static_cast<Par_ArchS*>(child(root_hourly_archive))->clean_up();
    // The write pass registers every formula's user copy; the pool after the tree's values then takes them.
    formula_book& formulas = current_document->formulas;
    formulas.begin_collection();
    image_cursor at = image_position();
    transfer(at, transfer_write_tree);
    formulas.rebuild_pool();
}

std::unique_ptr<Par_Gr> build_settings_tree(node_arena& memory)
{
    // A named object, so that the scope lasts until the whole tree is constructed; a temporary
    // would end before the first node is made.
    const building_scope building(memory);
    return std::make_unique<Param>();
}
