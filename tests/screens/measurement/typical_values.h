// The typical settings (resources/typical/) at the screen of one of their values: application A measures
// superheated steam with its pressure on IN1, its temperature on IN7 and its differential pressure on
// IN2; its other values are computed, one of them the distance to saturation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/document/sett_qr7.h"
#include "model/sett.h"

namespace typical_values {

constexpr std::uint8_t volume_flow = 3;
constexpr std::uint8_t pressure = 4;
constexpr std::uint8_t temperature = 5;
constexpr std::uint8_t differential_pressure = 8;
constexpr std::uint8_t saturation_distance = 16;

// The file of typical settings `number` (0 to 5; odd numbers in imperial units) in the source tree.
inline std::string file(int number)
{
    static const char* const names[] = {"typical_0_tervin_metric",  "typical_1_tervin_imperial",
                                        "typical_2_korvex_b_metric", "typical_3_korvex_b_imperial",
                                        "typical_4_orifice_metric",  "typical_5_orifice_imperial"};
    return std::string("resources/typical/") + names[number] + ".set";
}

// The document of `bytes` in the editor at the screen of value `value` of application A.
inline std::unique_ptr<sett> at_value(const byte_list& bytes, std::uint8_t value)
{
    std::unique_ptr<sett> document = read_settings_file(bytes);
    if (document)
        static_cast<sett_qr7&>(*document).go_to_position(group_value, 0, value);
    return document;
}

}  // namespace typical_values
