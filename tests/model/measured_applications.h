// A fake configurator and installation-derived values under which the three main applications measure
// values of every input category, and an auxiliary value that a test puts into a document: the input
// assignment and the inputs get values to take.
//
// A measures a steam flow (as steam_application): its mass flow (value 2, kg/h), pressure (4, MPa|a) and
// temperature (5, degrees C). B measures a liquid: its volume flow (21, m3/h), both temperatures (23, 30) and
// the differential pressure of its flow element (26, kPa). C measures a mass flow (38), a pressure (40) and
// a temperature (41). Every other value of an application is computed.
#pragma once

#include <array>
#include <string>

#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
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

// An auxiliary value of application `application` that a test adds to a document's values: measured in
// `category` (0 computed) with a table unit.
class auxiliary_value final : public Par_Kan {
public:
    auxiliary_value(sett_qr7& d, std::uint8_t number, std::uint8_t application, std::uint8_t category, std::uint8_t unit)
        : Par_Kan((current_document = &d, number), 1, nullptr), application_(application), category_(category)
    {
        add(0, new Par_JednL(""))->unit = unit;
        unit_leaf()->value = number;
    }

    std::uint8_t signal_kind() override { return signal_kind_of_input(); }
    std::uint8_t value_flags() override { return value_auxiliary | 1; }
    std::uint8_t input_category() override { return category_; }
    std::uint8_t application_of() override { return application_; }
    Par_JednL* unit_leaf() override { return static_cast<Par_JednL*>(child(0)); }
    Par_Opis* tag_leaf() override { return nullptr; }
    void draw_symbol(int, int, std::uint8_t) override {}
    std::string symbol_text() override { return "x"; }
    void device_symbol(std::string& out) override { out += 'x'; }

private:
    std::uint8_t application_;
    std::uint8_t category_;
};

}  // namespace measuring
