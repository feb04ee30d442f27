// The fields of the measurement systems' sections: the systems (20), the systems and their results (22),
// one main system (24 to 27), its flow elements (28, 30, 45, 46) and flow formulas (29, 31), and its
// results (32).
#pragma once

#include "model/sett_fields_common.h"

namespace systems_screen_field {   // 20: instance 1 to 3, the main system
enum : std::uint8_t { name = 3, picture = 4, installation = 5 };
bool exists(int f);
}  // namespace systems_screen_field

namespace systems_results_field {   // 22: instance 1 to 3, the main or auxiliary system
enum : std::uint8_t {
    system_link = 3,
    picture = 4,
    own_values = 5,
    added_values = 6,
    add_to_main = 7,
    auxiliary_name = 8,
    auxiliary_values = 9,
    add_to_auxiliary = 10,
};
bool exists(int f);
}  // namespace systems_results_field

namespace system_field {   // 24 to 27
enum : std::uint8_t {
    name = 3,
    picture = 4,
    installation = 5,
    water_pressure = 6,
    saturation_detect = 7,
    saturation_margin = 8,
    saturation_alarm = 9,
    saturation_control = 10,
    record_saturation = 11,
    record_superheating = 12,
    steam_dryness = 13,
    saturation_text = 14,
    reference_pressure = 16,
    reference_temperature = 17,
    reference_state = 18,
    reference_enthalpy = 19,
    reference_density = 20,
    gas_density = 21,
    gas = 32,
    gas_pressure = 33,
    gas_temperature = 34,
};
bool exists(int f);
}  // namespace system_field

namespace flow_element_field {   // 28, 30, 45, 46
enum : std::uint8_t {
    element = 3,               // the link to the element itself
    type = 4,
    design_pressure = 5,
    design_temperature = 6,
    differential_pressure = 7,
    mass_flow = 8,
    orifice = 9,
    orifice_expansion = 10,
    pipe = 11,
    pipe_expansion = 12,
    size = 13,
    maximum_flow = 14,
    first_code = 15,           // 15 to 19: the maker's coefficients
};
constexpr int code_count = 5;
bool exists(int f);
}  // namespace flow_element_field

namespace flow_formula_field {   // 29, 31
enum : std::uint8_t { formula = 4, change_formula = 5 };
bool exists(int f);
}  // namespace flow_formula_field

namespace results_field {   // 32
enum : std::uint8_t { own_values = 3, auxiliary_values = 4, add_value = 5 };
bool exists(int f);
}  // namespace results_field
