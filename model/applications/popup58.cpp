/*
 * Presents one auxiliary value as a set of pop-up fields without keeping any of its settings here.
 * A field is first checked against the kind of value, measured or computed, and then walk
 * redirects the request to the value's own item by writing an item path and a presentation kind
 * into the document. Both fill and edit must set the document's operation before calling walk,
 * since that decides between showing and changing. Edits act on the document at once, so leaving
 * without confirmation has to restore its snapshot.
 */
#include "model/applications/popup58.h"

#include "model/applications/par_kand.h"
#include "model/applications/par_mkand.h"
#include "model/applications/par_ukl.h"
#include "model/inputs/par_przyp.h"
#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/presentation.h"
#include "model/tree/walk_state.h"
#include "model/values/par_symb.h"

namespace {

enum class shown_for : std::uint8_t { every_value, computed_value, measured_value };

// The fields that show one of the value's own items, by the item's child and presentation kind.
struct value_field {
    std::uint8_t field;
    std::uint8_t child;
    std::uint8_t kind;
    shown_for shown;
};

// A child may have two rows that differ in presentation kind: the formula and the unit each appear
// once as a list and once plain.
constexpr value_field value_fields[] = {
    {new_value_field::tag, auxiliary_tag, presentation_none, shown_for::every_value},
    {new_value_field::symbol, auxiliary_symbol, presentation_none, shown_for::every_value},
    {new_value_field::type, auxiliary_type, presentation_list, shown_for::every_value},
    {new_value_field::ignore_units, auxiliary_ignore_units, presentation_list, shown_for::computed_value},
    {new_value_field::formula, auxiliary_formula, presentation_none, shown_for::computed_value},
    {new_value_field::edit_formula, auxiliary_formula, presentation_list, shown_for::computed_value},
    {new_value_field::unit_list, auxiliary_unit, presentation_list, shown_for::every_value},
    {new_value_field::typed_unit, auxiliary_unit, presentation_none, shown_for::every_value},
};

const value_field* value_field_of(std::uint8_t field)
{
    for (const value_field& f : value_fields)
        if (f.field == field) return &f;
    // The input and confirm fields have no row here, so they are handled before any lookup.
    return nullptr;
}

// A field of the pop-up is its field byte alone.
bool plain_field(const item_id& id) { return id.cell == 0 && id.instance == 0; }

}  // namespace

popup58::popup58(std::uint8_t application, std::uint8_t index) : application_(application), index_(index)
{
    // The input assignment works on the position's value, so the position must point at this
    // auxiliary value before the input field is filled or edited.
    current_document->set_position_value(static_cast<std::uint8_t>(first_auxiliary_value + index));
}

std::uint8_t popup58::popup_id() { return popup_new_value; }

Par_KanD* popup58::value() const
{
    Par_MKanD* group = auxiliary_values_of_document();
    return group ? group->value(index_) : nullptr;
}

bool popup58::shown(std::uint8_t field) const
{
    Par_KanD* v = value();
    if (!v) return false;
    // A non-zero input category means the value is measured; zero means it is computed.
    const bool measured = v->input_category() != 0;
    if (field == new_value_field::input) return measured;
    if (field == new_value_field::confirm) return true;
    const value_field* f = value_field_of(field);
    if (!f) return false;
    // For a computed_value row the inner comparison is false, so the field shows exactly when
    // measured is false; every_value rows skip the test.
    return f->shown == shown_for::every_value || (f->shown == shown_for::measured_value) == measured;
}

std::uint8_t popup58::walk(std::uint8_t field)
{
    tree_context& doc = *current_document;
    std::uint8_t answer = answer_nothing;
    if (field == new_value_field::input) {
        // The assignment's own item, for the position's value.
        Par_Przyp* assignment = input_assignment_of_document();
        if (!assignment) return answer_nothing;
        doc.presentation_kind = presentation_current_value;   // the input assignment shows the position's value
        // The assignment is called directly instead of through an item path, so showing and
        // editing are told apart here.
        if (doc.operation == operation_caption) {
            doc.caption.clear();
            assignment->fill();
        } else {
            answer = assignment->apply();
        }
    } else {
        // The value's item, below its application as the screens reach it.
        auto* application = dynamic_cast<Par_Ukl*>(doc.groups.applications[application_]);
        const value_field* f = value_field_of(field);
        if (!application || !f) return answer_nothing;
        // Filling the whole path with the end mark first removes deeper entries of an earlier
        // walk. For index 3 the path then reads: the auxiliary values line, 3, the child, end.
        doc.item_path.fill(path_end);
        doc.item_path[0] = static_cast<std::uint8_t>(application->auxiliary_values_line());
        doc.item_path[1] = index_;
        doc.item_path[2] = f->child;
        doc.presentation_kind = f->kind;
        answer = application->menu_action(0, 0, 0);
    }
    // An accepted edit brings the image up to date, as an edit of a screen does.
    if (doc.operation == operation_edit && answer != answer_nothing)
        if (settings_root* root = doc.groups.root) root->refresh_after_change();
    return answer;
}

void popup58::fill(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const item_id id = item_id::unpack(item);
    // The fields on show depend on the value's current input category, so an edit can make a field
    // vanish; it is then blanked with no flags.
    if (!plain_field(id) || !shown(id.field)) {
        doc.item_flags = 0;
        doc.caption.clear();
        return;
    }
    if (id.field == new_value_field::confirm) {
        doc.caption = device_text(text_add_to_the_application);
        return;
    }
    doc.operation = operation_caption;
    walk(id.field);
}

std::uint8_t popup58::edit(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const item_id id = item_id::unpack(item);
    if (!plain_field(id) || !shown(id.field)) return answer_nothing;
    if (id.field == new_value_field::confirm) {
        // The value can be dereferenced here because shown answers false when there is none.
        // Without a symbol the message appears and the pop-up stays open.
        if (value()->symbol().text().empty()) {
            device_message_box(device_text(text_symbol_first), message_ok);
            return answer_nothing;
        }
        // Must be set before the pop-up finishes, since cancel restores the snapshot whenever this
        // is false.
        confirmed_ = true;
        return popup_finished;
    }
    doc.operation = operation_edit;
    // Whatever the item answered, a non-zero result becomes a request to redraw the items, as one
    // edit can change which fields are shown.
    return walk(id.field) != answer_nothing ? std::uint8_t{answer_items_changed} : std::uint8_t{answer_nothing};
}

void popup58::cancel()
{
    if (!confirmed_) current_document->restore_snapshot();
}
