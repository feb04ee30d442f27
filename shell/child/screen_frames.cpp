#include "shell/child/registries.h"

// The screens' frames are added here as they are built (frames 20 ... 56 by section number, the
// dialogs 57 ... 63 by popup id), each with its class's create function.
void register_screen_frames(frame_registry& registry)
{
    (void)registry;
}
