// What the menus of the per-value groups (thresholds, totalisers) share: a link to each value's copy,
// listed in value order except that the auxiliary values stand in their own order.
#pragma once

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
};
