// State of the tree walks, shared by the whole model: the walks run one at a time, and each restores
// what it changed.
#pragma once

#include <cstdint>
#include <string>

#include "model/tree/group_registry.h"

class Par;
class Par_Gr;

// Where the last edit walk applied its edit: the leaf, the group that holds it and the group's place in
// the image then (a copy of a selectable group lies elsewhere than the others). A group that does more
// around an edit than its leaf did clears it, so that the root's refresh writes the whole tree.
struct edit_site {
    Par_Gr* group = nullptr;
    Par* leaf = nullptr;
    std::uint8_t* image_position = nullptr;
};

struct walk_state {
    std::uint8_t walked_application = no_application;   // application walked through a mirror or application
    std::uint8_t walked_value = 255;         // process value walked last (it stays set after its walk); 255 none
    Par_Gr* mirror_source = nullptr;         // the group that the leaves of the walked mirror stand for
    std::uint8_t current_copy = 0;           // copy made current last by a selection or a link
    std::uint8_t report_indent = 0;          // spaces before the next report line
    std::string* report_text = nullptr;      // the text report being built
    edit_site edited;                        // set by the edit walk, read by the root's refresh
};

extern walk_state current_walk;

constexpr std::uint8_t report_indent_limit = 40;
