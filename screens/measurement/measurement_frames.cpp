#include "screens/screen_frames.h"

#include "screens/measurement/flow_panels.h"

void register_measurement_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_28>();
    registry.add<Tfr_sekcja_29>();
    registry.add<Tfr_sekcja_30>();
    registry.add<Tfr_sekcja_31>();
    registry.add<Tfr_sekcja_45>();
    registry.add<Tfr_sekcja_46>();
    // STAND-IN(measurement frames 20 to 27, 32 to 42): each adds itself here with registry.add<Tfr_sekcja_NN>().
}
