/*
 * Maps a number from 0 to 5 to one of the settings files embedded in the program and returns its
 * bytes.
 */
#include "app/typical_settings.h"

#include "shell/resources/embedded_files.h"

namespace {

// Written by tools/typical_settings in the order of the menu items' tags.
constexpr const char* names[typical_settings_count] = {
    "typical/typical_0_tervin_metric.set",   "typical/typical_1_tervin_imperial.set",
    "typical/typical_2_korvex_b_metric.set", "typical/typical_3_korvex_b_imperial.set",
    "typical/typical_4_orifice_metric.set",  "typical/typical_5_orifice_imperial.set",
};

}

std::span<const std::uint8_t> typical_settings_file(int k)
{
    // Checked before the table is indexed; a caller sees an unknown number as an empty span.
    if (k < 0 || k >= typical_settings_count) return {};
    return embedded_file(names[k]);
}
