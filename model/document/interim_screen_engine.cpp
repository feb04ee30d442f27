// Interim screen engine until the section table is in place: no item of a section frame is known yet,
// so every caption, hint and edit comes back empty and unchanged.
#include "model/document/screen_engine.h"

void run_screen_engine(std::uint32_t) {}
