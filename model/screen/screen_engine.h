// The screen engine, which every document runs (see model/document/screen_engine.h).
#pragma once

#include <cstdint>

class sett_qr7;

bool run_screen_engine(sett_qr7& document, std::uint32_t item_id, bool image_followed_tree = false);
