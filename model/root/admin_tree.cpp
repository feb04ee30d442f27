// The administration tree of a document.
#include "model/admin/par_madm.h"
#include "model/root/param.h"

std::unique_ptr<Par_Gr> build_admin_tree(node_arena& memory)
{
    const building_scope building(memory);
    return std::make_unique<Par_MAdm>();
}
