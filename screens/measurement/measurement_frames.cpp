#include "screens/measurement/tfr_sekcja_39.h"
#include "screens/measurement/tfr_sekcja_40.h"
#include "screens/screen_frames.h"

void register_measurement_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_39>();
    registry.add<Tfr_sekcja_40>();
    // STAND-IN(measurement frames 20 to 38, 41, 42, 45, 46): each adds itself here with
    // registry.add<Tfr_sekcja_NN>().
}
