// Groups of the parameter trees that other parts of the model reach directly. The groups register
// themselves here while they are built; the pointers do not own (the trees do).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/document/tree_interfaces.h"

class Par_Wej;
class Par_MAnal;
class Par_MPk;
class Par_PrzSum;
class Par_RS;
class Par_RTU;
class Par_MKanD;
class Par_Gr;
class Par_MMProg;
class Par_Zwezka;
class Par_Eth;
class Par_OpKan;

constexpr int process_value_count = 62;
constexpr int application_count = 6;
constexpr int main_application_count = 3;
constexpr int values_per_main_application = 18;
constexpr int first_auxiliary_value = 54;
constexpr int auxiliary_value_count = 8;

struct group_registry {
    input_assignment* input_assignment_group = nullptr;   // Par_Przyp
    std::array<Par_Wej*, 12> inputs{};                    // by input number
    Par_MAnal* transmitters = nullptr;
    totaliser_masks* totaliser_menu = nullptr;            // Par_MMSum
    Par_MPk* relay_outputs = nullptr;
    Par_PrzSum* totaliser_places = nullptr;
    Par_RS* rs485 = nullptr;
    Par_RTU* rtu = nullptr;
    Par_MKanD* auxiliary_values = nullptr;
    std::array<Par_Gr*, application_count> applications{};    // A, B, C (main Par_UklP), X, Y, Z (Par_Ukl)
    Par_MMProg* threshold_menu = nullptr;
    current_outputs* current_outputs_group = nullptr;     // Par_MWyj
    std::array<std::array<Par_Zwezka*, 2>, main_application_count> flow_elements{};
    Par_Eth* ethernet = nullptr;
};

// One entry per process value number.
struct process_value_entry {
    process_value* value = nullptr;                 // the value's own object (Par_Kan), registered by it
    std::array<std::uint8_t, 4> totaliser_units{};  // per totaliser variant, kept by the totalisers
    std::array<std::uint8_t, 4> totaliser_decimals{};
};

using process_value_table = std::array<process_value_entry, process_value_count>;
