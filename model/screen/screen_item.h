// One request to the screen engine: the item id taken apart, the operation and the document's position,
// and the route that the section table gives the item.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/document/position.h"
#include "model/tree/context.h"
#include "model/tree/presentation.h"
#include "model/tree/row_cells.h"

class sett_qr7;

// The item: its id's bytes (the section, the 1-based grid cell or 0 for a plain control, the 1-based
// instance of a frame that repeats a block, and the field), the document and what it is asked.
struct screen_item : item_id {
    sett_qr7& doc;
    std::uint8_t operation;
    bool wizard;
    position where;          // group (the step in the wizard), system, value

    std::uint8_t system() const { return where.system; }
    std::uint8_t value() const { return where.value; }
    bool secondary() const;  // an edit with the secondary mouse button
};

// What the section table makes of one item.
struct item_route {
    enum class outcome : std::uint8_t {
        hidden,       // nothing stands here: item flags 0, answer 0
        answered,     // the section's rule has answered the item itself
        value_list,   // a list of process values in mode `list_mode`
        walk,         // a path through a parameter tree
    };
    outcome what = outcome::hidden;
    item_path_bytes path{};
    int length = 0;
    bool sets_kind = false;          // otherwise the presentation kind keeps its value
    std::uint8_t kind = 0;
    const char* caption_override = nullptr;   // display text that replaces the caption (and the help text)
    std::uint8_t floor = 0;          // an answer between 1 and the floor is raised to it
    std::uint8_t list_mode = 0;
    std::uint8_t clear_flags = 0;    // item flags the caption loses after the walk
    bool numbered = false;           // the caption gets the instance digit, "." and " " in front
    std::uint8_t answer = answer_nothing;   // of an answered item, for an edit and a finished pop-up

    // A path from the root. An index that cannot stand in a path (outside 0..127, where bit 7 would
    // read as a level already entered) makes the item hidden.
    item_route& to(std::initializer_list<int> indexes);
    // The path goes on below what it holds.
    item_route& then(std::initializer_list<int> indexes);
    item_route& as(int presentation_kind);   // outside 0..255 the item is hidden
    item_route& named(const char* text) { caption_override = text; return *this; }
    item_route& at_least(std::uint8_t answer_floor) { floor = answer_floor; return *this; }
    item_route& list(std::uint8_t mode) { what = outcome::value_list; list_mode = mode; return *this; }
    item_route& hide() { what = outcome::hidden; return *this; }
    // The rule has answered; `edit_answer` is the answer of an edit (a finished pop-up answers 4).
    item_route& done(std::uint8_t edit_answer = answer_nothing);
};

// The presentation kind of cell C of row grid row I: 8 x (I - 1) + (C - 1), or the layout request for
// I = 0. A cell 0 in a row, or a row beyond what a kind can number, gives -1 (no such cell).
int grid_kind(const screen_item& item);
