/*
 * Carries the choice of a process value for each current output and keeps the output's other lines
 * in step with it. Choosing, loading and resetting the value all pass through follow_value, which
 * writes the value's unit into the two scale numbers, so those must exist before any of the three
 * runs. The choice also decides which lines an output offers. The grid works through the current
 * document: presentation_kind asks for the layout or for one cell, and the reply goes back through
 * the document too.
 */
#include "model/functions/current_outputs.h"

#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/tree/row_cells.h"
#include "model/values/value_names.h"

namespace {

constexpr std::size_t value_name_length = 5;
constexpr float full_scale_default = 100.0f;
constexpr float fail_current_default = 22.0f;
constexpr std::uint8_t fail_current_in_force = 1;

constexpr auto output_rows = std::to_array<help_row<output_child>>({
    {output_value_line, text_help_output_value},
    {output_at_4_ma_line, text_help_output_at_4_ma},
    {output_at_20_ma_line, text_help_output_at_20_ma},
    {output_fail_value_line, text_help_output_fail_value},
});
static_assert(rows_in_child_order(output_rows, output_child_count));

const text_ref* fail_value_options()
{
    // Static, so the returned pointer outlives the call; end_ref closes the list, since no length
    // goes with it.
    static const text_ref options[] = {device_ref(text_none_output), device_ref(text_enter_output), end_ref()};
    return options;
}

// The value in grid cell `kind` of the active value list, or -1 for no cell.
int active_value_in_cell(int kind)
{
    return row_list_entry(current_document->active_value_list(), current_document->active_row_length_list(), kind);
}

}  // namespace

Par_Wyn::Par_Wyn(Par_Wyj& owner) : Par_Poj(device_text(text_value)), owner_(owner) {}

bool Par_Wyn::valid() const
{
    // The range test comes first because 255, for none, must not index the table; an entry in
    // range can still be null.
    process_value* v = value < process_value_count ? current_document->values[value].value : nullptr;
    return v && (v->value_flags() & value_activity);
}

// The scale lines are added after this one, so Par_Wyn's constructor must not call this.
void Par_Wyn::follow_value()
{
    // No value, or a number past the values read from a file: no unit.
    const std::uint8_t unit = value < process_value_count ? process_value_unit_code(value) : 0;
    owner_.scale(0)->unit = unit;
    owner_.scale(1)->unit = unit;
}

void Par_Wyn::reset()
{
    value = 255;
    follow_value();
}

std::uint8_t Par_Wyn::transfer(image_cursor& cursor, transfer_mode mode)
{
    // Only the number is moved here; the unit is derived from it again afterwards.
    transfer_byte(cursor, mode, value);
    follow_value();
    return 0;
}

bool Par_Wyn::report_line(std::string& buffer)
{
    buffer = std::string(name()) + " -> ";
    if (valid()) {
        std::string short_name(value_name_length, ' ');
        short_value_name(value, short_name, no_variant);
        // Cuts anything longer back to five characters.
        short_name.resize(value_name_length);
        buffer += short_name;
    } else {
        buffer += device_text(text_no_value);
    }
    return true;
}

void Par_Wyn::fill()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind == presentation_grid_layout) {
        append_grid_layout(doc.active_row_length_list());
        return;
    }
    const int v = active_value_in_cell(doc.presentation_kind);
    if (v < 0) {
        doc.item_flags = 0;
        return;
    }
    value_caption(v, value_style_letter, no_variant);
    if (v == value) doc.item_flags |= item_highlighted;
}

std::uint8_t Par_Wyn::apply()
{
    const int v = active_value_in_cell(current_document->presentation_kind);
    if (v < 0) return answer_nothing;
    // Choosing the present value again clears it: with 7 held, cell value 7 gives 255, while 9
    // gives 9.
    value = v == value ? 255 : static_cast<std::uint8_t>(v);
    follow_value();
    return answer_value_changed;
}

Par_Wyj::Par_Wyj(std::uint8_t index)
    : Par_Gr(device_text(text_first_output + index), output_child_count, help_column<output_rows>())
{
    add(output_value_line, new Par_Wyn(*this));
    add(output_at_4_ma_line, new Par_Liczba("4 mA", 0, 5, selectable_decimals, -no_limit, no_limit));
    add(output_at_20_ma_line, new Par_Liczba("20 mA", 0, 5, selectable_decimals, -no_limit, no_limit));
    // The last two numbers bound the fail current; the 22 mA set by reset lies on the upper bound.
    add(output_fail_value_line, new Par_Liczba(device_text(text_fail_value_output), fail_value_options(),
                                               fail_current_in_force, unit_code_of("mA"), 4, 2, 3.6f, 22.0f));
}

Par_Wyn* Par_Wyj::output_value() const { return static_cast<Par_Wyn*>(child(output_value_line)); }
Par_Liczba* Par_Wyj::scale(int i) const
{
    return static_cast<Par_Liczba*>(child(i == 0 ? output_at_4_ma_line : output_at_20_ma_line));
}

void Par_Wyj::reset()
{
    Par_Gr::reset();
    // Set after the group's reset, which would otherwise put its own defaults over them.
    scale(1)->number = full_scale_default;
    static_cast<Par_Liczba*>(child(output_fail_value_line))->number = fail_current_default;
}

// Without an active value only the value line stays, so another one can be chosen.
bool Par_Wyj::child_available(int c) { return c == output_value_line || output_value()->valid(); }

Par_MWyj::Par_MWyj() : Par_Gr(device_text(text_current_outputs), 2)
{
    add(0, new Par_Wyj(0));
    add(1, new Par_Wyj(1));
    current_document->groups.current_outputs_group = this;
}

Par_MWyj::~Par_MWyj()
{
    // Clears the entry only while it is still this group's, so a group registered later keeps its
    // own.
    if (current_document && current_document->groups.current_outputs_group == this)
        current_document->groups.current_outputs_group = nullptr;
}

bool Par_MWyj::child_available(int i) { return i < current_document->current_output_count; }

std::uint8_t Par_MWyj::output_value(int output)
{
    // Reads the stored number even when the document has fewer outputs; any other index answers
    // 255, like an output without a value.
    return output == 0 || output == 1 ? static_cast<Par_Wyj*>(child(output))->output_value()->value : 255;
}
