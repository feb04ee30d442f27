#include "shell/child/registries.h"

frame_registry& frame_registry::standard()
{
    static frame_registry registry;
    return registry;
}
