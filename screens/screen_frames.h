// The section frames and dialogs of the screens, registered by their folders: the measurement screens
// (frames 20 to 42, 45 and 46 with the sub-frames of frame 42) and the device-function screens with the
// dialogs (frames 49 to 56, dialogs 57 to 63).
#pragma once

#include "shell/child/registries.h"

void register_measurement_frames(frame_registry& registry);
void register_function_frames(frame_registry& registry);

// Every frame and dialog of the program.
inline void register_screen_frames(frame_registry& registry)
{
    register_measurement_frames(registry);
    register_function_frames(registry);
}
