/*
 * Manages the pool of auxiliary values that the applications share: giving a free one out, taking
 * one back, and keeping the display order. Each value holds its own display position, and
 * rebuild_order turns these into the document's order table and free count, so it must follow any
 * change of position or owner. Par_NowyD takes the first free value for the walked application and
 * opens a pop-up on it; cont_value returns one through remove().
 */
#include "model/applications/par_mkand.h"

#include <array>

#include "model/applications/par_kand.h"
#include "model/applications/popup58.h"
#include "model/functions/thresholds.h"
#include "model/functions/totalisers.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/value_links.h"

namespace {

constexpr int add_line = auxiliary_value_count;   // the child after the values

}  // namespace

// Null as well when no document is current or the registered group is of another type.
Par_MKanD* auxiliary_values_of_document()
{
    return current_document ? dynamic_cast<Par_MKanD*>(current_document->groups.auxiliary_values) : nullptr;
}

Par_MKanD::Par_MKanD() : Par_Gr("", auxiliary_value_count + 1)
{
    for (int i = 0; i < auxiliary_value_count; ++i) add(i, new Par_KanD(static_cast<std::uint8_t>(i)));
    add(add_line, new Par_NowyD());
    // Registers the group with the current document, which must therefore be set before
    // construction.
    current_document->groups.auxiliary_values = this;
}

Par_MKanD::~Par_MKanD()
{
    // Clears the registration only if it is still this group's, so that destroying an old group
    // does not unregister a newer one.
    if (current_document && current_document->groups.auxiliary_values == this)
        current_document->groups.auxiliary_values = nullptr;
}

Par_KanD* Par_MKanD::value(int index) const
{
    // The range test also keeps the ADD A VALUE child from being cast to Par_KanD, and turns a
    // negative index into null.
    return index >= 0 && index < auxiliary_value_count ? static_cast<Par_KanD*>(child(index)) : nullptr;
}

void Par_MKanD::reset()
{
    Par_Gr::reset();
    // Each value has returned to the position of its index and to no application, so both the
    // table and the free count are out of date.
    rebuild_order();
}

void Par_MKanD::values_moved(transfer_mode mode)
{
    // Positions are repaired only after a read; writing an image leaves them as they are.
    if (!writes_image(mode)) renumber_positions();
    rebuild_order();
}

// The first holder of a position keeps it; later holders and those out of range wait for the
// second pass. With positions 3, 3, 0, 9, 4, 5, 6, 7, values 1 and 3 are misplaced while 1 and 2
// are unheld, so value 1 gets 1 and value 3 gets 2.
void Par_MKanD::renumber_positions()
{
    std::array<bool, auxiliary_value_count> held{};
    std::array<Par_KanD*, auxiliary_value_count> misplaced{};
    int misplaced_count = 0;
    for (int i = 0; i < auxiliary_value_count; ++i) {
        Par_KanD& v = *value(i);
        if (v.display_position < auxiliary_value_count && !held[v.display_position])
            held[v.display_position] = true;
        else
            misplaced[misplaced_count++] = &v;
    }
    // The search cannot run past the array: there are as many unheld positions as misplaced
    // values.
    std::uint8_t position = 0;
    for (int m = 0; m < misplaced_count; ++m) {
        while (held[position]) ++position;
        held[position] = true;
        misplaced[m]->display_position = position;
    }
}

void Par_MKanD::rebuild_order()
{
    tree_context& doc = *current_document;
    doc.free_auxiliary_values = 0;
    for (int i = 0; i < auxiliary_value_count; ++i) {
        const Par_KanD& v = *value(i);
        // The positions form a permutation (the reads renumber them, every change keeps them so).
        if (v.display_position < auxiliary_value_count) doc.auxiliary_order[v.display_position] = static_cast<std::uint8_t>(i);
        if (v.application == no_application) ++doc.free_auxiliary_values;
    }
}

void Par_MKanD::name_text(std::string& buffer)
{
    const bool auxiliary_application = current_walk.walked_application >= main_application_count &&
                                       current_walk.walked_application < application_count;
    buffer = device_text(auxiliary_application ? text_auxiliary_values : text_main_auxiliary_values);
}

int Par_MKanD::row_child(int row)
{
    // Value rows go through the order table; the row of ADD A VALUE is its own child index.
    return row < auxiliary_value_count ? current_document->auxiliary_order[static_cast<std::size_t>(row)] : row;
}

Par_KanD* Par_MKanD::first_free() const
{
    for (std::uint8_t index : current_document->auxiliary_order) {
        Par_KanD* v = value(index);
        if (v && v->application == no_application) return v;
    }
    return nullptr;
}

bool Par_MKanD::remove(std::uint8_t v)
{
    // The number is checked through value(): one outside the auxiliary range gives null and is
    // refused, as is a value that is already free.
    Par_KanD* removed = value(v - first_auxiliary_value);
    if (!removed || removed->application == no_application) return false;
    group_registry& groups = current_document->groups;
    if (groups.formulas && groups.formulas->used_in_formula(v)) {
        device_message_box(device_text(text_value_in_formula), message_ok);
        return false;
    }
    // The values after it move up; it goes last.
    for (int i = 0; i < auxiliary_value_count; ++i) {
        // Must run before make_free, which overwrites the position compared here. Removing the
        // value at position 2 moves positions 3 to 7 down to 2 to 6, which leaves 7 for the
        // removed one.
        Par_KanD& other = *value(i);
        if (other.display_position > removed->display_position) --other.display_position;
    }
    // Released while it still belongs to its application.
    if (groups.value_inputs) groups.value_inputs->release_input(v);
    removed->make_free(auxiliary_value_count - 1);
    rebuild_order();
    // Thresholds and totalisers are found by the value's number, which stays the same when the
    // value is given out again, so they must not outlast its removal.
    reset_thresholds_of(v);
    switch_off_totalisers_of(v);
    return true;
}

Par_NowyD::Par_NowyD() : Par_Poj(device_text(text_add_a_value)) {}

std::uint8_t Par_NowyD::apply()
{
    const std::uint8_t a = current_walk.walked_application;
    Par_MKanD* group = auxiliary_values_of_document();
    if (!group || a >= application_count) return answer_nothing;
    Par_KanD* taken = group->first_free();
    if (!taken) {
        device_message_box(device_text(text_no_value_left), message_ok);
        return answer_nothing;
    }
    // take_for keeps the display position, but the value is no longer free, so the count kept by
    // rebuild_order has to be refreshed.
    taken->take_for(a);
    group->rebuild_order();
    // The pop-up keeps the value until it is confirmed; cancelling it gives the value back.
    open_popup<popup58>(a, taken->index());
    return answer_nothing;
}

cont_value::cont_value(std::uint8_t value) : context(device_text(text_remove)), value_(value) {}

std::uint8_t cont_value::answer(std::uint8_t)
{
    Par_MKanD* group = auxiliary_values_of_document();
    if (!group || !group->remove(value_)) return answer_nothing;
    // The refresh comes after a successful removal only; a refused one leaves the settings as they
    // were.
    if (settings_root* root = current_document->groups.root) root->refresh_after_change();
    return answer_structure;
}
