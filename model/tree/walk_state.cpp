#include "model/tree/walk_state.h"

walk_state current_walk;
