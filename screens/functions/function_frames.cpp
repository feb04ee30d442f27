#include "screens/functions/tfr_sekcja_50.h"
#include "screens/screen_frames.h"

void register_function_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_50>();
    // STAND-IN(device-function frames 49, 52 to 56 and dialogs 57 to 63): each adds itself here with
    // registry.add<Tfr_sekcja_NN>().
}
