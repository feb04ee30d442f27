// What the menus of the per-value groups (thresholds, totalisers) share: a link to each value's copy,
// listed in value order except that the auxiliary values stand in their own order.
#pragma once

#include <bitset>

#include "model/tree/group_registry.h"
#include "model/tree/par.h"

// A group of one link per process value, named `name`, whose own line is inactive: the menu, the
// screens and the report reach it through its mirror. The selectable group it links must register
// right after it is made.
class value_menu : public Par_Gr {
public:
    explicit value_menu(const char* name);
    line_availability available() override { return line_inactive; }
    // Rows of the auxiliary values show them in the document's auxiliary value order.
    int row_child(int row) override;

    // Writing the tree into the image writes only the copies selected since the last write: a copy
    // changes only while it is selected, and the image holds every other one as it was last written.
    // Reading takes every copy, and the first write after it writes every copy.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    void layout(image_cursor& cursor, transfer_mode mode) override;

    // The linked group tells when it selects a copy.
    void copy_selected(std::uint8_t copy);

private:
    std::bitset<process_value_count> unwritten_;
    std::uint8_t selected_ = 0;
};
