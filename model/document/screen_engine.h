// The screen engine: resolves an item id of a section frame to the parameter it shows and runs the
// document's operation byte on it (a screen_operation). The document calls it; the screen layer above
// the document implements it.
#pragma once

#include <cstdint>

class sett_qr7;

void run_screen_engine(sett_qr7& document, std::uint32_t item_id);
