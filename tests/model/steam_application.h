// A fake configurator and installation-derived values under which application A measures steam (when its
// first installation answer is `steam_answer`, or whatever its answers are) and the other applications
// have no installation: A's values give thresholds, totalisers and outputs something to watch.
#pragma once

#include <array>
#include <memory>

#include "model/values/par_kanu.h"
#include "model/values/quantities.h"
#include "tests/model/applications/application_fixture.h"

// Values of application A: the heat powers (computed, kW), the mass flows (the first measured, kg/h), the
// volume flows (computed, m3/h), pressure and temperature (measured), density (computed, not a primary
// value) and a distance to saturation in place of the enthalpy. Seven of them are rates.
constexpr int heat_power = 0, mass_flow = 2, volume_flow = 3, pressure = 4, density = 6, saturation = 7;
constexpr int rate_values[] = {0, 1, 2, 3, 9, 10, 11};

struct steam_application {
    static constexpr std::uint8_t steam_answer = 1;
    fake_installation links;

    explicit steam_application(bool any_answers = false)
    {
        links.replay = [any_answers](const installation_answers& a) {
            return any_answers || a[0] == steam_answer
                       ? installation_record{0, no_medium, flow_mass_meter, flow_none, 0, 1}
                       : installation_record{};
        };
        links.derive = [](Par_UklP& application) {
            static constexpr std::array<value_state, quantity_count> states = {
                state_computed, state_computed, state_measured, state_computed, state_measured, state_measured,
                state_computed, state_saturation_distance, state_absent, state_computed, state_computed,
                state_computed};
            const bool steam = application.description.code == 0 && application.number() == 0;
            for (int q = 0; q < quantity_count; ++q)
                application.values()->value(q)->set_derived(steam ? states[static_cast<std::size_t>(q)] : state_absent,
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

    // New metric settings in the editor, served by this application, at the screen of value v of A (or at
    // screen group 1 for none).
    std::unique_ptr<sett> settings_in_editor(int v = -1)
    {
        std::unique_ptr<sett> s = new_settings(settings_type_metric);
        auto& d = static_cast<sett_qr7&>(*s);
        d.image[application_offset(0)] = steam_answer;
        serve(d);
        d.reset_undo();
        d.start_editor();
        if (v >= 0) d.go_to_position(group_value, 0, static_cast<std::uint8_t>(v));
        return s;
    }
};
