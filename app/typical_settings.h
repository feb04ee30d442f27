// The six typical settings files kept inside the program, opened by the hidden File menu items.
#pragma once

#include <cstdint>
#include <span>

constexpr int typical_settings_count = 6;

// The bytes of typical settings file k (0 to 5: TERVIN, KORVEX B and orifice plate, each metric then
// imperial); empty for any other k.
std::span<const std::uint8_t> typical_settings_file(int k);
