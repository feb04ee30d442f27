// The lists of archived items: a bit field of 16 bytes kept by the group that owns the list (an archive,
// the text-message report) and edited through a list leaf. A values list holds a bit for each process
// value 0..61, a totalisers list one for each totaliser code 4 x base + variant (0..115). The screens show
// a list as a row grid of the document's active values or totaliser codes; a value's own screens switch
// that value (or one of its totalisers) alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/tree/par.h"

constexpr int archive_list_bytes = 16;
using archive_bits = std::array<std::uint8_t, archive_list_bytes>;
constexpr std::uint8_t no_archive_limit = 255;   // more than a list can hold
constexpr int totaliser_code_count = 116;

// The totaliser code of variant g of process value v, or -1 when that value has no totalisers (a value
// whose place in its application is not a rate, a number outside 0..61, a variant outside 0..3).
int totaliser_code(int v, int g);
// The process value of a totaliser code, or -1 outside 0..115; its variant is the code's low two bits.
int totaliser_code_value(int code);

// What a kind of list holds: the items the screens offer, how each is named, which of them the value's
// own screens stand for, and which stay listed.
struct archive_list_kind {
    // The item rows: the document's list and the lengths of its rows.
    std::span<const std::uint8_t> (*entries)();
    std::span<const std::uint8_t> (*row_lengths)();
    // The item's short name over the start of `out`.
    void (*item_text)(std::uint8_t item, std::string& out);
    // The caption of a cell: the item's value caption with its application letter.
    void (*item_caption)(std::uint8_t item);
    // Whether a presentation kind stands for the document's current value (or one of its totalisers), and
    // its item (-1 when it has none).
    bool (*names_current_value)(std::uint8_t kind);
    int (*current_item)(std::uint8_t kind);
    // Whether a set item keeps its place: its value is active, its totaliser on.
    bool (*stays_listed)(int item);
    // Whether the current value's check box stays shown, not clickable, while its item does not exist.
    bool shows_missing_current_item;
};

// A list of process values, and a list of totalisers.
extern const archive_list_kind archived_values;
extern const archive_list_kind archived_totalisers;

// A list leaf over a bit field that its owner keeps.
class Par_ArPola final : public Par_Poj {
public:
    // `limit`: the most items that may be set at once; `current_caption` (a device text) captions the
    // current value's check box.
    Par_ArPola(const char* name, const archive_list_kind& kind, archive_bits& bits, std::uint8_t limit,
               int current_caption);

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    // The name, " -> ", then the short names of the items set, in the order of the list's rows.
    bool report_line(std::string& buffer) override;
    // The grid's layout, a cell's caption (highlighted and checked when its item is set), or the check box
    // of the current value.
    void fill() override;
    // Switches the item of the presentation kind.
    std::uint8_t apply() override;

    bool holds(int item) const;
    // Clears a set item; sets a clear one while fewer than the limit are set. A full list refuses with a
    // message and answers answer_nothing, unchanged.
    std::uint8_t toggle(int item);
    void clear(int item);
    // Clears the items that no longer stay listed.
    void clear_unlisted();

private:
    int item_of_kind(std::uint8_t kind) const;
    int set_count() const;

    const archive_list_kind& kind_;
    archive_bits& bits_;
    std::uint8_t limit_;
    int current_caption_;
};
