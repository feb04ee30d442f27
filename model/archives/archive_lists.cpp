/*
 * Keeps a selection of archived items as bits and lets the screens show and switch them. A
 * presentation kind is first turned into an item number, either from a cell of the row grid or
 * from the current value's own screen; fill() then draws that item and apply() switches it. What
 * differs between values and totalisers sits in the two archive_list_kind tables at the end, so
 * the leaf itself treats items as plain numbers. The bits belong to the group that owns the leaf
 * and must outlive it.
 */
#include "model/archives/archive_lists.h"

#include <algorithm>
#include <bit>

#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/presentation.h"
#include "model/tree/row_cells.h"
#include "model/values/value_names.h"

namespace {

// 16 bytes give items 0 to 127, more than either kind of list uses; the bounds checks below guard
// the bit field, not the meaning of an item.
constexpr int list_bit_count = 8 * archive_list_bytes;

// The presentation kind of a value's own screen that picks its totaliser of variant 0 in a totalisers
// list (variants 1 to 3 follow).
constexpr int kind_first_variant = presentation_totaliser_variant + 1;

// Totaliser bases 7k + j of main application k: the value at place (0, 1, 2, 3, 9, 10, 11)[j] of its 18.
constexpr std::array<std::uint8_t, 7> totaliser_places = {0, 1, 2, 3, 9, 10, 11};
constexpr int main_totaliser_bases = main_application_count * 7;
constexpr int auxiliary_base_offset = first_auxiliary_value - main_totaliser_bases;   // base 21 is value 54

const char* separator = ", ";

void trim_trailing_spaces(std::string& text)
{
    // A text of nothing but spaces becomes empty.
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
}

std::uint8_t current_value() { return current_document->position_value(); }

bool value_is_active(int v)
{
    process_value* value = v >= 0 && v < process_value_count ? current_document->values[v].value : nullptr;
    return value && is_active(value->value_flags());
}

// Whether totaliser variant g of value v is on, and its value active.
bool totaliser_on(int v, int g)
{
    totaliser_masks* masks = current_document->groups.totaliser_menu;
    // The value check comes before the mask is asked for, so a value number out of range never
    // reaches totaliser_mask.
    return masks && value_is_active(v) && (masks->totaliser_mask(v) >> g & 1);
}

}  // namespace

// Value 27 is place 9 of application 1, the fifth totaliser place, so its base is 7 x 1 + 4 = 11
// and its variant 3 has code 47. Auxiliary values have consecutive bases: value 54 has base 21 and
// codes 84 to 87, value 61 ends the range with code 115.
int totaliser_code(int v, int g)
{
    if (g < 0 || g > 3 || v < 0 || v >= process_value_count) return -1;
    int base = v - auxiliary_base_offset;
    if (v < first_auxiliary_value) {
        const auto* place = std::find(totaliser_places.begin(), totaliser_places.end(), v % values_per_main_application);
        if (place == totaliser_places.end()) return -1;
        base = 7 * (v / values_per_main_application) + static_cast<int>(place - totaliser_places.begin());
    }
    return 4 * base + g;
}

// The inverse of totaliser_code: code 47 has base 11, which is application 1, index 4, place 9,
// and so value 18 + 9 = 27.
int totaliser_code_value(int code)
{
    if (code < 0 || code >= totaliser_code_count) return -1;
    const int base = code / 4;
    if (base >= main_totaliser_bases) return base + auxiliary_base_offset;
    return values_per_main_application * (base / 7) + totaliser_places[static_cast<std::size_t>(base % 7)];
}

Par_ArPola::Par_ArPola(const char* name, const archive_list_kind& kind, archive_bits& bits, std::uint8_t limit,
                       int current_caption)
    : Par_Poj(name), kind_(kind), bits_(bits), limit_(limit), current_caption_(current_caption)
{
}

void Par_ArPola::reset() { bits_.fill(0); }

std::uint8_t Par_ArPola::transfer(image_cursor& cursor, transfer_mode mode)
{
    // The bytes pass in index order, so the list always takes 16 bytes of the image however many
    // items are set.
    for (std::uint8_t& byte : bits_) transfer_byte(cursor, mode, byte);
    return 0;
}

bool Par_ArPola::holds(int item) const
{
    // Item 21 is bit 5 of byte 2. An item outside the field counts as not set, which lets callers
    // pass -1.
    return item >= 0 && item < list_bit_count && (bits_[static_cast<std::size_t>(item / 8)] >> (item % 8) & 1);
}

void Par_ArPola::clear(int item)
{
    if (item >= 0 && item < list_bit_count)
        bits_[static_cast<std::size_t>(item / 8)] &= static_cast<std::uint8_t>(~(1u << (item % 8)));
}

int Par_ArPola::set_count() const
{
    int count = 0;
    for (std::uint8_t byte : bits_) count += std::popcount(byte);
    return count;
}

std::uint8_t Par_ArPola::toggle(int item)
{
    if (item < 0 || item >= list_bit_count) return answer_nothing;
    // Clearing comes before the limit check, so that a full list can still be reduced.
    if (holds(item)) {
        clear(item);
        return answer_value_changed;
    }
    // The count includes set items that are no longer listed, so an owner with a limit should call
    // clear_unlisted before an edit. With no_archive_limit the count cannot reach the limit.
    if (set_count() >= limit_) {
        device_message_box(device_text(text_list_full), message_ok);
        return answer_nothing;
    }
    bits_[static_cast<std::size_t>(item / 8)] |= static_cast<std::uint8_t>(1u << (item % 8));
    return answer_value_changed;
}

void Par_ArPola::clear_unlisted()
{
    // Only set items can need clearing; asking a value whether it is active costs more than the bit.
    for (int item = 0; item < list_bit_count; ++item)
        if (holds(item) && !kind_.stays_listed(item)) clear(item);
}

int Par_ArPola::item_of_kind(std::uint8_t kind) const
{
    // The current value's own screens are tested first; other kinds are taken as cells of the row
    // grid.
    if (kind_.names_current_value(kind)) return kind_.current_item(kind);
    return row_list_entry(kind_.entries(), kind_.row_lengths(), kind);
}

void Par_ArPola::fill()
{
    tree_context& doc = *current_document;
    // The layout request stands for the grid as a whole and has no item, so it must be answered
    // before the kind is looked up.
    if (doc.presentation_kind == presentation_grid_layout) {
        append_grid_layout(kind_.row_lengths());
        return;
    }
    const int item = item_of_kind(doc.presentation_kind);
    const bool current = kind_.names_current_value(doc.presentation_kind);
    // Without an item the row is hidden by clearing its flags, unless it is the current value's
    // box and this kind of list keeps such a box.
    if (item < 0 && !(current && kind_.shows_missing_current_item)) {
        doc.item_flags = 0;
        return;
    }
    if (current)
        doc.caption = device_text(current_caption_);
    else
        kind_.item_caption(static_cast<std::uint8_t>(item));
    // The kept box has its caption but loses the enabled flag, so it shows without being
    // clickable.
    if (item < 0)
        doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
    else if (holds(item))
        doc.item_flags |= item_highlighted | item_checked;
}

// A kind without an item gives -1, which toggle answers with answer_nothing.
std::uint8_t Par_ArPola::apply() { return toggle(item_of_kind(current_document->presentation_kind)); }

bool Par_ArPola::report_line(std::string& buffer)
{
    buffer = std::string(name()) + " -> ";
    bool first = true;
    // Walking the listed entries instead of the bits gives the order of the rows and leaves out
    // set items that are not listed at the moment.
    for (std::uint8_t item : kind_.entries()) {
        if (!holds(item)) continue;
        std::string text;
        kind_.item_text(item, text);
        trim_trailing_spaces(text);
        if (!first) buffer += separator;
        buffer += text;
        first = false;
    }
    return true;
}

const archive_list_kind archived_values = {
    [] { return current_document->active_value_list(); },
    [] { return current_document->active_row_length_list(); },
    [](std::uint8_t item, std::string& out) { short_value_name(item, out, no_variant); },
    [](std::uint8_t item) { value_caption(item, value_style_letter, no_variant); },
    [](std::uint8_t kind) { return kind == presentation_current_value; },
    [](std::uint8_t) {
        // The value must be active now; an inactive one has no item, and its box disappears
        // because shows_missing_current_item is false here.
        const std::uint8_t v = current_value();
        return value_is_active(v) ? int{v} : -1;
    },
    value_is_active,
    false,
};

// A totaliser that is off keeps its box on the value's screen: the row keeps its caption.
const archive_list_kind archived_totalisers = {
    [] { return current_document->totaliser_code_list(); },
    [] { return current_document->totaliser_row_length_list(); },
    [](std::uint8_t item, std::string& out) {
        short_value_name(totaliser_code_value(item), out, static_cast<std::uint8_t>(item % 4));
    },
    [](std::uint8_t item) {
        value_caption(totaliser_code_value(item), value_style_letter, static_cast<std::uint8_t>(item % 4));
    },
    [](std::uint8_t kind) { return kind >= kind_first_variant; },
    [](std::uint8_t kind) {
        // The kind counts up from kind_first_variant, so its distance from there is the totaliser
        // variant.
        const std::uint8_t v = current_value();
        const int g = kind - kind_first_variant;
        return totaliser_on(v, g) ? totaliser_code(v, g) : -1;
    },
    [](int code) {
        const int v = totaliser_code_value(code);
        // Codes 116 to 127 fit the bit field but have no value; the -1 test makes clear_unlisted
        // drop them too.
        return v >= 0 && totaliser_on(v, code % 4);
    },
    true,
};
