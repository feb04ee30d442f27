#include "screens/measurement/tfr_sekcja_20.h"
#include "screens/measurement/tfr_sekcja_22.h"
#include "screens/measurement/tfr_sekcja_24.h"
#include "screens/measurement/tfr_sekcja_25.h"
#include "screens/measurement/tfr_sekcja_26.h"
#include "screens/measurement/tfr_sekcja_27.h"
#include "screens/measurement/tfr_sekcja_41.h"
#include "screens/measurement/tfr_sekcja_42.h"
#include "screens/screen_frames.h"

void register_measurement_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_20>();
    registry.add<Tfr_sekcja_22>();
    registry.add<Tfr_sekcja_24>();
    registry.add<Tfr_sekcja_25>();
    registry.add<Tfr_sekcja_26>();
    registry.add<Tfr_sekcja_27>();
    registry.add<Tfr_sekcja_41>();
    registry.add<Tfr_sekcja_42>();
    // STAND-IN(measurement frames 28 to 40, 45, 46): each adds itself here with registry.add<Tfr_sekcja_NN>().
}
