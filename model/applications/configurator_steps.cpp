#include "model/applications/configurator_steps.h"

#include <array>

#include "model/applications/user_media.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"

namespace {

// Installation codes that the steps write before the installation is complete.
constexpr std::uint8_t liquid = 6;
constexpr std::uint8_t closed_loop_condensate = 7;
constexpr std::uint8_t water = 8;
constexpr std::uint8_t steam = 9;
constexpr std::uint8_t gas_nominal = 10;
constexpr std::uint8_t water_pressure_measured = 3;
constexpr std::uint8_t condensate_boiling = 5;

// Flow options: mass flowmeter, volumetric flowmeter, differential pressure device, computed.
constexpr std::array<std::uint8_t, 4> flow_options = {flow_mass_meter, flow_volume_meter,
                                                      flow_differential_pressure, flow_computed};
// The gas's flow options have two differential pressure devices: a factor in a mass unit or in a
// corrected volume unit.
constexpr std::array<std::uint8_t, 5> gas_flow_options = {flow_mass_meter, flow_volume_meter,
                                                          flow_differential_pressure, flow_differential_pressure,
                                                          flow_computed};
constexpr std::uint8_t gas_factor_in_volume = 3;

constexpr int kinds[] = {text_kind_none, text_kind_liquid, text_kind_liquid_closed_loop, text_kind_liquid_two_points,
                         text_kind_steam, text_kind_steam_closed_loop, text_kind_steam_two_points,
                         text_kind_steam_generating, text_kind_gas};
constexpr int media[] = {text_configurator_water, text_import};
constexpr int flows[] = {text_flow_mass_meter, text_flow_volume_meter, text_flow_differential_pressure,
                         text_flow_computed};
constexpr int heating_cooling[] = {text_heating, text_cooling};
constexpr int loop_flows[] = {text_flow_mass_meter, text_flow_volume_meter_supply, text_flow_volume_meter_return,
                              text_flow_differential_pressure_supply, text_flow_differential_pressure_return,
                              text_flow_computed};
constexpr int pressure_measured[] = {text_answer_yes, text_nominal_pressure};
constexpr int steam_states[] = {text_steam_superheated, text_steam_saturated_by_pressure,
                                text_steam_saturated_by_temperature};
constexpr int condensate_temperature[] = {text_answer_yes, text_condensate_boiling_temperature};
constexpr int condensate_pressure[] = {text_answer_yes, text_condensate_nominal_pressure};
constexpr int water_pressure[] = {text_answer_yes, text_water_nominal_pressure};
constexpr int gas_flows[] = {text_flow_mass_meter, text_flow_volume_meter, text_flow_factor_in_mass,
                             text_flow_factor_in_volume, text_flow_computed};
constexpr int gas_temperature[] = {text_answer_yes, text_gas_nominal_temperature};

std::uint8_t next_if_water(const installation_record& d, std::uint8_t next)
{
    return d.code == water ? next : step_complete;
}

// Step 0: what the installation measures.
std::uint8_t choose_kind(installation_record& d, std::uint8_t a)
{
    switch (a) {
    case 0: return step_complete;
    case 1: case 2: case 3:   // a liquid in one point, a closed loop, two points
        d.arrangement = a - 1;
        d.code = liquid;
        if (a != 1) d.second = liquid;
        return medium_step;
    case 4: case 5: case 6:   // steam, a closed steam-condensate loop, steam and condensate apart
        d.arrangement = a - 4;
        d.code = steam;
        if (a != 4) d.second = a == 5 ? closed_loop_condensate : water;
        d.option = 1;
        return 8;
    case 7:                   // a steam-generating loop
        d.arrangement = 1;
        d.code = steam;
        d.second = water;
        d.option = 2;
        return 8;
    default:                  // a gas (and a byte past the options)
        d.arrangement = 0;
        d.code = gas_nominal;
        return 15;
    }
}

std::uint8_t choose_medium(installation_record& d, std::uint8_t a)
{
    d.code = a == 0 ? water : a;
    if (d.arrangement == 0) return 2;
    d.second = d.code;
    return 3;
}

std::uint8_t one_flow(installation_record& d, std::uint8_t a)
{
    d.flow1 = flow_options[a];
    return next_if_water(d, 7);
}

std::uint8_t heating_or_cooling(installation_record& d, std::uint8_t a)
{
    d.option = static_cast<std::uint8_t>(1 - a);
    return d.arrangement == 1 ? 4 : 5;
}

// The one flow of a closed loop, measured on the supply line (point 1) or on the return line (point 2).
std::uint8_t loop_flow(installation_record& d, std::uint8_t a)
{
    switch (a) {
    case 0: d.flow1 = flow_mass_meter; break;
    case 1: d.flow1 = flow_volume_meter; break;
    case 2: d.flow2 = flow_volume_meter; break;
    case 3: d.flow1 = flow_differential_pressure; break;
    case 4: d.flow2 = flow_differential_pressure; break;
    default: d.flow1 = flow_computed; break;
    }
    return next_if_water(d, 7);
}

std::uint8_t supply_flow(installation_record& d, std::uint8_t a)
{
    d.flow1 = flow_options[a];
    return 6;
}

std::uint8_t return_flow(installation_record& d, std::uint8_t a)
{
    d.flow2 = flow_options[a];
    return next_if_water(d, 7);
}

std::uint8_t water_pressure_question(installation_record& d, std::uint8_t a)
{
    d.code = static_cast<std::uint8_t>(water_pressure_measured + a);
    if (d.arrangement != 0) d.second = d.code;
    return step_complete;
}

std::uint8_t steam_state(installation_record& d, std::uint8_t a)
{
    d.code = a;
    return d.option == 2 ? 13 : 9;
}

std::uint8_t steam_flow(installation_record& d, std::uint8_t a)
{
    d.flow1 = flow_options[a];
    switch (d.arrangement) {
    case 0: return step_complete;
    case 1: return 10;
    default: return 11;
    }
}

std::uint8_t condensate_temperature_question(installation_record& d, std::uint8_t a)
{
    if (a == 0) {
        d.second = water;
        return 12;
    }
    d.second = condensate_boiling;
    return step_complete;
}

std::uint8_t condensate_flow(installation_record& d, std::uint8_t a)
{
    d.flow2 = flow_options[a];
    return 12;
}

std::uint8_t second_pressure(installation_record& d, std::uint8_t a)
{
    d.second = static_cast<std::uint8_t>(water_pressure_measured + a);
    return step_complete;
}

std::uint8_t supplied_water_flow(installation_record& d, std::uint8_t a)
{
    d.flow2 = flow_options[a];
    return 14;
}

std::uint8_t gas_flow(installation_record& d, std::uint8_t a)
{
    d.flow1 = gas_flow_options[a];
    d.option = a == gas_factor_in_volume ? 1 : 0;
    return 16;
}

std::uint8_t gas_pressure(installation_record& d, std::uint8_t a)
{
    d.code = static_cast<std::uint8_t>(gas_nominal + 1 - a);
    return 17;
}

std::uint8_t gas_temperature_question(installation_record& d, std::uint8_t a)
{
    if (a == 0) d.code = static_cast<std::uint8_t>(d.code + 2);
    return step_complete;
}

const configurator_step steps[configurator_step_count] = {
    {text_question_kind, kinds, choose_kind},
    {text_question_medium, media, choose_medium},
    {text_question_flow, flows, one_flow},
    {text_question_heating_or_cooling, heating_cooling, heating_or_cooling},
    {text_question_flow, loop_flows, loop_flow},
    {text_question_supply_flow, flows, supply_flow},
    {text_question_return_flow, flows, return_flow},
    {text_question_pressure_measured, pressure_measured, water_pressure_question},
    {text_question_steam_state, steam_states, steam_state},
    {text_question_steam_flow, flows, steam_flow},
    {text_question_condensate_temperature, condensate_temperature, condensate_temperature_question},
    {text_question_condensate_flow, flows, condensate_flow},
    {text_question_condensate_pressure, condensate_pressure, second_pressure},
    {text_question_supplied_water_flow, flows, supplied_water_flow},
    {text_question_water_pressure, water_pressure, second_pressure},
    {text_question_gas_flow, gas_flows, gas_flow},
    {text_question_gas_pressure_measured, pressure_measured, gas_pressure},
    {text_question_gas_temperature, gas_temperature, gas_temperature_question},
};

bool is_medium_letter(std::uint8_t a) { return a >= 'A' && a <= 'Z'; }

}  // namespace

const configurator_step& step_of(int step)
{
    return steps[step >= 0 && step < configurator_step_count ? step : 0];
}

int option_count(int step)
{
    const int fixed = static_cast<int>(step_of(step).options.size());
    return step == medium_step ? fixed + user_medium_count() : fixed;
}

std::uint8_t normal_answer(int step, std::uint8_t stored)
{
    if (step == medium_step) return is_medium_letter(stored) ? stored : 0;
    const auto last = static_cast<std::uint8_t>(step_of(step).options.size() - 1);
    return stored > last ? last : stored;
}

std::uint8_t apply_step(int step, std::uint8_t answer, installation_record& d)
{
    return step_of(step).rule(d, normal_answer(step, answer));
}

std::vector<walked_answer> walk_answers(const installation_answers& answers, installation_record& d)
{
    std::vector<walked_answer> walked;
    d = initial_description;
    std::uint8_t step = 0;
    for (std::uint8_t stored : answers) {
        const std::uint8_t answer = normal_answer(step, stored);
        walked.push_back({step, answer});
        step = apply_step(step, answer, d);
        if (step == step_complete) break;
    }
    return walked;
}

installation_record replay(const installation_answers& answers)
{
    installation_record d;
    walk_answers(answers, d);
    return d;
}

std::string question_text(int step) { return join_hyphenated_lines(device_text(step_of(step).question)); }

std::string answer_text(int step, std::uint8_t answer)
{
    if (step != medium_step) return join_hyphenated_lines(device_text(step_of(step).options[normal_answer(step, answer)]));
    if (answer == 0) return device_text(text_configurator_water);
    const media_entry* medium = user_medium_of(answer);
    return medium ? user_medium_name(*medium) : std::string();
}

std::string import_entry_text() { return join_hyphenated_lines(device_text(text_import)); }
