#include "model/screen/path_probe.h"

#include <typeinfo>

#include "model/params/standins.h"
#include "model/screen/screen_item.h"
#include "model/tree/par.h"

namespace {

// Both stand-in classes are final: their exact types tell them, without a search of the class tree.
bool is_standin(Par* node)
{
    const std::type_info& type = typeid(*node);
    return type == typeid(standin_group) || type == typeid(standin_bytes);
}

struct probe {
    Par* reached = nullptr;   // the node at the path's end, if the steps got there
    bool standin = false;
};

probe follow(Par_Gr& root, const item_path_bytes& path)
{
    probe result;
    Par* node = &root;
    for (std::uint8_t index : path) {
        if (index == path_end) break;
        Par_Gr* group = node->kind() == par_group ? node->as_group() : nullptr;
        if (!group) return result;
        node = group->child(index & path_index);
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

bool reaches_standin(Par_Gr& root, const item_path_bytes& path) { return follow(root, path).standin; }

Par* parameter_at(Par_Gr& root, const item_path_bytes& path) { return follow(root, path).reached; }
