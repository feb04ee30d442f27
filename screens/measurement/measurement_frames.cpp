#include "screens/screen_frames.h"

void register_measurement_frames(frame_registry& registry)
{
    // STAND-IN(measurement frames 20 to 42, 45, 46): each adds itself here with registry.add<Tfr_sekcja_NN>().
    (void)registry;
}
