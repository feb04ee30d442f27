// Groups of a document's parameter trees that other parts of the model reach directly. The groups register
// themselves in their own document while they are built; the pointers do not own (the trees do). A group
// that is not built yet leaves its pointer null, and every reader has a default for that.
#pragma once

#include <array>
#include <cstdint>

#include "model/tree/tree_interfaces.h"

class Par_Wej;
class Par_MAnal;
class Par_MPk;
class Par_PrzSum;
class Par_RS;
class Par_RSTryb;
class Par_Gr;
class Par_MMProg;
class Par_Eth;
class installation_configurator;
class installation_derivation;
class value_input_links;
class formula_usage;

constexpr int process_value_count = 62;
constexpr int application_count = 6;
constexpr int main_application_count = 3;
constexpr int values_per_main_application = 18;
constexpr int first_auxiliary_value = 54;
constexpr int auxiliary_value_count = 8;
constexpr int input_count_limit = 12;
constexpr std::uint8_t no_application = 255;

// The letters of the applications 0..5, in the display character set.
constexpr char application_letters[application_count + 1] = "ABCXYZ";

struct group_registry {
    settings_root* root = nullptr;                        // Param
    input_assignment* input_assignment_group = nullptr;   // Par_Przyp
    std::array<Par_Wej*, input_count_limit> inputs{};     // by input number (0-based)
    Par_MAnal* transmitters = nullptr;                    // the transmitter group of the models that have one
    totaliser_masks* totaliser_menu = nullptr;            // Par_MMSum
    Par_MPk* relay_outputs = nullptr;
    Par_PrzSum* totaliser_places = nullptr;               // the places of the H and L totalisers
    Par_RS* rs485 = nullptr;                              // the RS-485 port
    Par_RSTryb* rs485_protocol = nullptr;                 // its protocol
    Par_Gr* auxiliary_values = nullptr;                   // Par_MKanD
    std::array<Par_Gr*, application_count> applications{};    // A, B, C (main Par_UklP), X, Y, Z (Par_Ukl)
    Par_MMProg* threshold_menu = nullptr;
    current_outputs* current_outputs_group = nullptr;     // Par_MWyj
    // The two flow elements (Par_Zwezka) of each main application.
    std::array<std::array<flow_element_scale*, 2>, main_application_count> flow_elements{};
    Par_Eth* ethernet = nullptr;                          // the Ethernet port, with the website password

    // What other groups give the applications and the process values (see their interfaces).
    installation_configurator* configurator = nullptr;
    installation_derivation* installation_values = nullptr;
    value_input_links* value_inputs = nullptr;                 // the input assignment (Par_Przyp)
    formula_usage* formulas = nullptr;                         // the document's formulas
};

// Every flow element gives its input the full scale again after the unit of `value` changed.
inline void push_full_scale(const group_registry& groups, std::uint8_t value)
{
    for (const auto& elements : groups.flow_elements)
        for (flow_element_scale* element : elements)
            if (element) element->push_full_scale(value);
}

// One entry per process value number.
struct process_value_entry {
    process_value* value = nullptr;                 // the value's own object (Par_Kan), registered by it
    std::array<std::uint8_t, 4> totaliser_units{};  // per totaliser variant, kept by the totalisers
    std::array<std::uint8_t, 4> totaliser_decimals{};
    // Kept by the value's individual display screens: the number format (its decimals, 0..4) and the
    // values at the bar graph's 100 % and 0 %.
    std::uint8_t display_format = 1;
    float bar_full = 100.0f;
    float bar_zero = 0.0f;
};
using process_value_table = std::array<process_value_entry, process_value_count>;
