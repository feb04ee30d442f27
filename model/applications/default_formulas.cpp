#include "model/applications/default_formulas.h"

#include "model/applications/par_uklp.h"
#include "model/formula/coded_form.h"
#include "model/formula/formula_compile.h"
#include "model/tree/context.h"
#include "model/values/par_kanu.h"
#include "model/values/quantities.h"

namespace {

constexpr std::uint8_t user_medium_code = no_medium + 1;   // and above: a user medium's letter

// Application quantities by template letter.
constexpr std::uint8_t nominal_water_pressure = 0;   // "w"
constexpr std::uint8_t reference_enthalpy = 1;       // "x"
constexpr std::uint8_t nominal_gas_pressure = 5;     // "X"

std::string density_or_enthalpy(const installation_record& d, int q)
{
    const std::uint8_t c = d.code;
    if (is_gas(c)) return c >= 12 ? "W*S/F" : "W*S/U";
    if (c >= user_medium_code) return "kF)";
    if (c == 1 || c == 2) return q == quantity_density_1 ? "cE,F)*eE,F)/(Z*cE,F)+Y*eE,F))" : "Y*dE,F)+Z*fE,F)";
    if (c == 0) return "gE,F)";
    return "iS,F)";
}

std::string point_2_density_or_enthalpy(const installation_record& d)
{
    if (d.second >= user_medium_code) return "kM)";
    if (d.second == 5) return d.code != 0 ? "eE,F)" : "iE,M)";
    return "iT,M)";
}

// An enthalpy takes the function that pairs the density's and is counted from the reference enthalpy.
std::string as_enthalpy(std::string text, const installation_record& d)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'k') ++text[0];
    if (d.code < no_medium) text += "-x";
    return text;
}

std::uint8_t quantity_code(std::uint8_t i, std::uint8_t a)
{
    return static_cast<std::uint8_t>(coded_first_quantity + 4 * i + a);
}

std::uint8_t value_code(char letter, std::uint8_t a)
{
    return static_cast<std::uint8_t>(coded_first_value + values_per_main_application * a + (letter - 'A'));
}

}  // namespace

bool computed_by_flow_formula(const installation_record& d, int q)
{
    if (q == quantity_mass_flow_1)
        return d.flow1 == flow_computed || (d.arrangement == 1 && d.flow2 == flow_computed);
    if (q == quantity_mass_flow_2) return d.arrangement == 2 && d.flow2 == flow_computed;
    return false;
}

std::string default_template(const installation_record& d, int q)
{
    if (computed_by_flow_formula(d, q)) return {};
    const bool same = d.code == d.second;
    const bool heating = d.option != 0;
    const bool two_flows = d.arrangement == 2;
    switch (q) {
    case quantity_heat_power:
        if (!same) return "B-J";
        if (two_flows) return heating ? "C*H-K*O" : "K*O-C*H";
        return heating ? "C*(H-O)" : "C*(O-H)";
    case quantity_power_1: return is_gas(d.code) ? "C*V" : "C*H";
    case quantity_mass_flow_1:
        if (d.flow1 == flow_differential_pressure) return d.code == 10 || d.code == 11 ? "qI,G,S,U)" : "qI,G,S,F)";
        if (d.flow1 == flow_mass_meter || d.flow1 == flow_volume_meter) return "D*G";
        if (d.flow1 == flow_none) return d.flow2 == flow_differential_pressure ? "rP,N,T,M)" : "L*N";
        return {};
    case quantity_volume_flow_1: return "C/G";
    case quantity_pressure_1: return "bF)";
    case quantity_temperature_1:
    case quantity_temperature_2: return "aE)";
    case quantity_density_1: return density_or_enthalpy(d, q);
    case quantity_enthalpy_1: return as_enthalpy(density_or_enthalpy(d, q), d);
    case quantity_power_2: return two_flows ? "K*O" : "C*O";
    case quantity_mass_flow_2: return d.flow2 == flow_differential_pressure ? "rP,N,T,M)" : "L*N";
    case quantity_volume_flow_2: return two_flows ? "K/N" : "C/N";
    case quantity_density_2: return point_2_density_or_enthalpy(d);
    case quantity_enthalpy_2: return as_enthalpy(point_2_density_or_enthalpy(d), d);
    case quantity_temperature_difference:
        if (d.code == 0) return "F-aE)";
        return heating ? "F-M" : "M-F";
    case quantity_heat_coefficient: return d.flow1 == flow_volume_meter ? "(H-O)/(F-M)*G" : "(H-O)/(F-M)*N";
    default: return {};   // the differential pressures are measured
    }
}

std::string translate_template(std::string_view text, const installation_record& d, std::uint8_t a)
{
    const std::uint8_t c = d.code;
    const bool nominal_water = c == 4 || c >= user_medium_code;
    std::string coded;
    coded.reserve(text.size() + 1);
    for (const char letter : text) {
        std::uint8_t byte = static_cast<std::uint8_t>(letter);
        if (letter == 'S') {
            // The pressure at point 1: a gas's or water's nominal pressure, or the measured one.
            if (is_gas(c))
                byte = c == 10 || c == 12 ? quantity_code(nominal_gas_pressure, a) : value_code('E', a);
            else
                byte = nominal_water ? quantity_code(nominal_water_pressure, a) : value_code('E', a);
        } else if (letter == 'T') {
            byte = d.second == 4 || c >= user_medium_code ? quantity_code(nominal_water_pressure, a) : value_code('E', a);
        } else if (letter >= 'A' && letter <= 'R') {
            byte = value_code(letter, a);
        } else if (letter == 'w') {
            byte = quantity_code(nominal_water_pressure, a);
        } else if (letter == 'x') {
            byte = quantity_code(reference_enthalpy, a);
        } else if (letter >= 'U' && letter <= 'Z') {
            byte = quantity_code(static_cast<std::uint8_t>(letter - 'U' + 2), a);
        } else if (letter >= 'a' && letter <= 'v') {
            // The functions from "k" on belong to the application: its user medium, its flow elements.
            byte = static_cast<std::uint8_t>(letter - 30 + (letter >= 'k' ? 2 * a : 0));
        } else {
            switch (letter) {
            case '+': byte = 1; break;
            case '-': byte = 2; break;
            case '*': byte = 3; break;
            case '/': byte = 4; break;
            default: break;   // digits, ".", ",", "(" and ")"
            }
        }
        coded += static_cast<char>(byte);
    }
    return coded;
}

dependency_set built_in_dependencies(int v)
{
    if (v < 0 || v >= main_application_count * values_per_main_application) return 0;
    const auto a = static_cast<std::uint8_t>(v / values_per_main_application);
    const int q = v % values_per_main_application;
    Par_UklP* application = main_application_object(a);
    if (!application) return 0;
    const value_state state = application->values()->value(q)->state();
    if (state != state_computed && state != state_saturation_distance) return 0;
    const std::string text = default_template(application->description, q);
    if (text.empty()) return 0;
    // A template that fails its check leaves the value without a formula.
    const compiled_formula formula =
        compile_coded_formula(translate_template(text, application->description, a), v, check_mode{true, require_nothing},
                              current_document->formulas.environment());
    return formula.error ? 0 : formula.dependencies;
}
