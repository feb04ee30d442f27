#include "screens/screen_frames.h"

#include "screens/measurement/flow_panels.h"
#include "screens/measurement/tfr_sekcja_20.h"
#include "screens/measurement/tfr_sekcja_22.h"
#include "screens/measurement/tfr_sekcja_24.h"
#include "screens/measurement/tfr_sekcja_25.h"
#include "screens/measurement/tfr_sekcja_26.h"
#include "screens/measurement/tfr_sekcja_27.h"
#include "screens/measurement/tfr_sekcja_32.h"
#include "screens/measurement/tfr_sekcja_33.h"
#include "screens/measurement/tfr_sekcja_39.h"
#include "screens/measurement/tfr_sekcja_40.h"
#include "screens/measurement/tfr_sekcja_41.h"
#include "screens/measurement/tfr_sekcja_42.h"
#include "screens/measurement/value_panels.h"

void register_measurement_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_20>();
    registry.add<Tfr_sekcja_22>();
    registry.add<Tfr_sekcja_24>();
    registry.add<Tfr_sekcja_25>();
    registry.add<Tfr_sekcja_26>();
    registry.add<Tfr_sekcja_27>();
    registry.add<Tfr_sekcja_28>();
    registry.add<Tfr_sekcja_29>();
    registry.add<Tfr_sekcja_30>();
    registry.add<Tfr_sekcja_31>();
    registry.add<Tfr_sekcja_32>();
    registry.add<Tfr_sekcja_33>();
    registry.add<Tfr_sekcja_34>();
    registry.add<Tfr_sekcja_35>();
    registry.add<Tfr_sekcja_36>();
    registry.add<Tfr_sekcja_37>();
    registry.add<Tfr_sekcja_38>();
    registry.add<Tfr_sekcja_39>();
    registry.add<Tfr_sekcja_40>();
    registry.add<Tfr_sekcja_41>();
    registry.add<Tfr_sekcja_42>();
    registry.add<Tfr_sekcja_45>();
    registry.add<Tfr_sekcja_46>();
}
