// The installation of a main application: the description its configuration answers lead to, the
// media it can measure, and what the configurator and the installation-derived values give the
// applications.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Par_UklP;
class popup;

constexpr std::uint8_t no_medium = 14;
constexpr int medium_count = 14;
constexpr int installation_answer_count = 10;

using installation_answers = std::array<std::uint8_t, installation_answer_count>;

enum flow_kind : std::uint8_t {
    flow_none = 0,
    flow_computed = 1,
    flow_mass_meter = 2,
    flow_volume_meter = 3,
    flow_differential_pressure = 4,
};

struct installation_record {
    // Medium at point 1: a medium code 0..13, 14 none, any other value the letter of a user medium.
    std::uint8_t code = no_medium;
    std::uint8_t second = no_medium;   // medium at point 2, the same coding
    std::uint8_t flow1 = flow_none;
    std::uint8_t flow2 = flow_none;
    // 0 one point; 1 closed loop with one flow; 2 two points with their own flows.
    std::uint8_t arrangement = 0;
    // Liquids: 1 heating, 0 cooling. Steam: 1 steam-condensate, 2 steam-generating. Gas: 1 when a
    // differential pressure device's factor is in a corrected volume unit. 3 before it is answered.
    std::uint8_t option = 3;

    bool operator==(const installation_record&) const = default;
};

// How a medium's pressure and temperature are obtained.
enum property_mode : std::uint8_t { not_measured = 0, measured = 1, from_saturation = 2 };

struct medium {
    property_mode pressure;
    property_mode temperature;
    int name_text;   // device text
    char letter;     // the medium mark of its values
};

// Medium `code` (0..13); null for no medium and for user media.
const medium* medium_of(std::uint8_t code);

constexpr bool is_gas(std::uint8_t code) { return code >= 10 && code <= 13; }

// Main application a (0..2) of the current document; null for any other number.
Par_UklP* main_application_object(std::uint8_t application);

// The installation code of main application a of the current document; 14 when there is none.
std::uint8_t installation_code_of(std::uint8_t application);

// What other groups give the applications. Each is plugged in by its own group when that is built;
// until then an application keeps the initial description and none of its values is present.
struct application_links {
    // The configurator: the description that stored answers lead to.
    std::function<installation_record(const installation_answers&)> replay_answers;
    // The installation picture of a description into the LCD preview (with the application, or none).
    std::function<void(const installation_record&, Par_UklP*)> draw_installation;
    // Opens the configurator pop-up on a copy of the answers.
    std::function<void(Par_UklP&, const installation_answers&)> open_configurator;
    // The answers of a finished configurator pop-up; false when the pop-up is not one.
    std::function<bool(popup*, installation_answers&)> configurator_answers;
    // The steps walked with the answers: each step's question and the text of the option chosen.
    std::function<std::vector<std::pair<std::string, std::string>>(const installation_answers&)> walked_steps;

    // The installation-derived values: states, medium marks and formulas of the 18 values from the
    // application's description.
    std::function<void(Par_UklP&)> derive_values;
    // Applies a new description to the application; false when it is refused (nothing changed).
    std::function<bool(Par_UklP&, const installation_record&)> apply_configuration;
};

application_links& installation_links();
