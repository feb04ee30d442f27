// The installation of a main application: the description its configuration answers lead to, the
// media it can measure, and what the configurator and the installation-derived values give the
// applications.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/tree/tree_interfaces.h"

class Par_UklP;
class popup;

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

// The medium code of point 0 (byte 0 of the description) or point 1 (byte 1).
inline std::uint8_t point_medium(const installation_record& d, int point) { return point == 0 ? d.code : d.second; }
// The flow kind at point 0 or 1.
inline std::uint8_t point_flow(const installation_record& d, int point) { return point == 0 ? d.flow1 : d.flow2; }
// The language's supply letter (point 0) or return letter (point 1): the marks of a two-point
// installation of one medium.
char supply_or_return_letter(int point);
// The medium mark of point 0 or 1 (display character; 0 none): the language's supply or return letter
// when both points carry the same medium, else the medium table's letter or a user medium's own letter.
// A point without a medium (code 14) has no mark.
char point_medium_mark(const installation_record& d, int point);

// Comparisons at a limit allow a relative tolerance, so that a value just set to the limit (and stored
// as a float in another unit) still counts as inside.
constexpr double limit_tolerance = 1e-6;
inline bool not_below(double value, double bound) { return value >= bound - (bound < 0 ? -bound : bound) * limit_tolerance; }
inline bool not_above(double value, double bound) { return value <= bound + (bound < 0 ? -bound : bound) * limit_tolerance; }

// Main application a (0..2) of the current document; null for any other number.
Par_UklP* main_application_object(std::uint8_t application);

// The application configurator: the pop-up that walks the installation questions and what follows from
// its answers. It registers itself in its document (groups.configurator); until then an application
// keeps the initial description and draws no picture.
class installation_configurator {
public:
    virtual ~installation_configurator() = default;
    // The description that stored answers lead to.
    virtual installation_record replay_answers(const installation_answers& answers) = 0;
    // The installation picture of a description into the LCD preview (with the application, or none).
    virtual void draw_installation(const installation_record& description, Par_UklP* application) = 0;
    // Opens the configurator pop-up on a copy of the answers.
    virtual void open_configurator(Par_UklP& application, const installation_answers& answers) = 0;
    // The answers of a finished configurator pop-up; false when the pop-up is not one.
    virtual bool configurator_answers(popup* finished, installation_answers& answers) = 0;
    // The steps walked with the answers: each step's question and the text of the option chosen.
    virtual std::vector<std::pair<std::string, std::string>> walked_steps(const installation_answers& answers) = 0;
};

// The installation-derived values: states, medium marks and formulas of the 18 values of a main
// application from its description. Registered in its document (groups.installation_values); until then
// none of an application's values is present.
class installation_derivation {
public:
    virtual ~installation_derivation() = default;
    virtual void derive_values(Par_UklP& application) = 0;
    // Applies a new description to the application; false when it is refused (nothing changed).
    virtual bool apply_configuration(Par_UklP& application, const installation_record& description) = 0;
};
