// The screen engine: resolves an item id of a section frame to the parameter it shows and runs the
// document's operation byte on it (1 caption, 2 help, 3 edit, 4 pop-up finished), for the current document.
#pragma once

#include <cstdint>

void run_screen_engine(std::uint32_t item_id);
