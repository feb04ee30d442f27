// A fake configurator and installation-derived values under which the three main applications measure
// values of every input category, and auxiliary values that a test gives to applications: the input
// assignment and the inputs get values to take.
//
// A measures a steam flow (as steam_application): its mass flow (value 2, kg/h), pressure (4, MPa|a) and
// temperature (5, degrees C). B measures a liquid: its volume flow (21, m3/h), both temperatures (23, 30) and
// the differential pressure of its flow element (26, kPa). C measures a mass flow (38), a pressure (40) and
// a temperature (41). Every other value of an application is computed.
#pragma once

#include <array>
#include <string>

#include "model/applications/par_kand.h"
#include "model/applications/par_mkand.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/par_symb.h"
#include "model/values/par_kanu.h"
#include "model/values/quantities.h"
#include "tests/model/applications/application_fixture.h"

namespace measuring {

constexpr int a_flow = 2, a_pressure = 4, a_temperature = 5;
constexpr int b_flow = 21, b_temperature = 23, b_differential_pressure = 26, b_temperature_2 = 30;
constexpr int c_flow = 38, c_pressure = 40, c_temperature = 41;
// The values that need an input, in number order: the rows of the assignment screen.
constexpr std::array<int, 10> input_values = {a_flow,    a_pressure, a_temperature, b_flow, b_temperature,
                                              b_differential_pressure, b_temperature_2, c_flow, c_pressure,
                                              c_temperature};

inline constexpr std::array<std::array<bool, quantity_count>, main_application_count> measured_quantities = {{
    {false, false, true, false, true, true},
    {false, false, false, true, false, true, false, false, true, false, false, false, true},
    {false, false, true, false, true, true},
}};

struct applications {
    fake_installation links;

    applications()
    {
        links.replay = [](const installation_answers&) {
            return installation_record{0, no_medium, flow_differential_pressure, flow_none, 0, 1};
        };
        links.derive = [](Par_UklP& application) {
            const auto& measured = measured_quantities[application.number()];
            for (int q = 0; q < quantity_count; ++q)
                application.values()->value(q)->set_derived(measured[static_cast<std::size_t>(q)] ? state_measured
                                                                                                   : state_computed,
                                                            0);
        };
    }

    // Registered in document `d`, whose trees are then read again from its image.
    void serve(sett_qr7& d)
    {
        d.groups.configurator = &links;
        d.groups.installation_values = &links;
        d.read_trees();
    }
};

// Auxiliary value `number` of document `d` given to application `application` as the new-value pop-up
// gives it, measured in `category` (0: computed) with the table unit `unit` and the symbol "x", and
// written into the image.
inline void give_auxiliary_value(sett_qr7& d, std::uint8_t number, std::uint8_t application, std::uint8_t category,
                                 std::uint8_t unit)
{
    static constexpr std::uint8_t type_of_category[] = {type_computed, type_other, type_temperature, type_pressure};
    const serving_scope serving(d);
    Par_MKanD& group = *auxiliary_values_of_document();
    Par_KanD& value = *group.value(number - first_auxiliary_value);
    value.take_for(application);
    value.option(auxiliary_type).value = type_of_category[category & 3];
    value.unit().unit = unit;
    value.symbol().symbol = {'x', 0, 0};
    group.rebuild_order();
    d.groups.root->refresh_after_change();
    d.run_derived_tables();
}

}  // namespace measuring
