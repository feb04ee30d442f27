#include "model/screen/path_probe.h"

#include "model/params/standins.h"
#include "model/screen/screen_item.h"
#include "model/tree/par.h"

namespace {

bool is_standin(Par* node) { return dynamic_cast<standin_group*>(node) || dynamic_cast<standin_bytes*>(node); }

struct probe {
    Par* reached = nullptr;   // the node at the path's end, if the steps got there
    bool standin = false;
};

probe follow(Par_Gr& root, const std::array<std::uint8_t, 10>& path)
{
    probe result;
    Par* node = &root;
    for (std::uint8_t index : path) {
        if (index == path_end) break;
        Par_Gr* group = node->kind() == 1 ? node->as_group() : nullptr;
        if (!group) return result;
        node = group->child(index & 0x7F);
        if (!node) return result;
        if (is_standin(node)) {
            result.standin = true;
            return result;
        }
    }
    result.reached = node;
    return result;
}

}  // namespace

bool reaches_standin(Par_Gr& root, const std::array<std::uint8_t, 10>& path) { return follow(root, path).standin; }

Par* parameter_at(Par_Gr& root, const std::array<std::uint8_t, 10>& path) { return follow(root, path).reached; }
