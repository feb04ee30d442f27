#include "screens/screen_frames.h"

#include "screens/functions/tfr_sekcja_49.h"
#include "screens/functions/tfr_sekcja_50.h"
#include "screens/functions/tfr_sekcja_52.h"
#include "screens/functions/tfr_sekcja_53.h"
#include "screens/functions/tfr_sekcja_54.h"
#include "screens/functions/tfr_sekcja_55.h"
#include "screens/functions/tfr_sekcja_56.h"
#include "screens/functions/tfr_sekcja_57.h"
#include "screens/functions/tfr_sekcja_58.h"
#include "screens/functions/tfr_sekcja_59.h"
#include "screens/functions/tfr_sekcja_6x.h"

void register_function_frames(frame_registry& registry)
{
    registry.add<Tfr_sekcja_49>();
    registry.add<Tfr_sekcja_50>();
    registry.add<Tfr_sekcja_52>();
    registry.add<Tfr_sekcja_53>();
    registry.add<Tfr_sekcja_54>();
    registry.add<Tfr_sekcja_55>();
    registry.add<Tfr_sekcja_56>();
    registry.add<Tfr_sekcja_57>();
    registry.add<Tfr_sekcja_58>();
    registry.add<Tfr_sekcja_59>();
    registry.add<Tfr_sekcja_60>();
    registry.add<Tfr_sekcja_61>();
    registry.add<Tfr_sekcja_62>();
    registry.add<Tfr_sekcja_63>();
}
