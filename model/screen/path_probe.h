// Looks along an item path before the walk: groups that are still stand-ins answer as hidden items,
// and a few answered fields read a parameter at a path.
#pragma once

#include "model/tree/context.h"

class Par;
class Par_Gr;

// True when the path passes a stand-in of a group that is not built yet. Only plain groups are
// followed: below a leaf, a link or a mirror line the walk itself decides.
bool reaches_standin(Par_Gr& root, const item_path_bytes& path);

// The parameter at `path` when every step goes through a plain group and none is a stand-in; else null.
Par* parameter_at(Par_Gr& root, const item_path_bytes& path);
