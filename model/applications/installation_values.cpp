/*
 * Derives two tables from an installation description: how each process value is obtained, and
 * which medium letter its symbol carries. value_states_of first applies one rule per quantity,
 * then overwrites entries for a single-point arrangement and for flows that a meter measures, so
 * later statements win over earlier ones. medium_marks_of works separately, from the letters of
 * the two points. Neither function keeps anything between calls, so a changed description needs a
 * new call.
 */
#include "model/applications/installation_values.h"

namespace {

// Any mode other than the two named ends as absent.
value_state as_state(property_mode mode)
{
    switch (mode) {
    case measured: return state_measured;
    case from_saturation: return state_computed;
    default: return state_absent;
    }
}

}  // namespace

value_state_set value_states_of(const installation_record& d)
{
    value_state_set s{};
    // Without a medium no rule below applies, and every entry keeps its zero from the
    // value-initialisation above.
    if (d.code == no_medium) return s;
    const bool same = d.code == d.second;
    const bool user_medium = d.code > no_medium;
    const medium* m = medium_of(d.code);
    auto either = [](bool condition, value_state yes, value_state no) { return condition ? yes : no; };

    s[quantity_heat_power] = either(d.arrangement != 0, state_computed, state_absent);
    s[quantity_power_1] = either(same, state_absent, state_computed);
    s[quantity_mass_flow_1] = state_computed;
    s[quantity_volume_flow_1] = state_computed;
    // A user medium, with a code above no_medium, or a code without a table entry brings no modes
    // of its own: pressure is then absent and temperature measured. The test of m must stay in
    // front of the dereference, here and in the next line.
    s[quantity_pressure_1] = user_medium || !m ? state_absent : as_state(m->pressure);
    s[quantity_temperature_1] = user_medium || !m ? state_measured : as_state(m->temperature);
    s[quantity_density_1] = state_computed;
    s[quantity_enthalpy_1] = either(is_gas(d.code), state_absent, state_computed);
    s[quantity_differential_pressure_1] = either(d.flow1 == flow_differential_pressure, state_measured, state_absent);
    s[quantity_power_2] = either(same, state_absent, state_computed);
    s[quantity_mass_flow_2] = either(d.arrangement == 2, state_computed, state_absent);
    s[quantity_volume_flow_2] = state_computed;
    // Condensate at boiling temperature: at the steam's saturation temperature when the steam is
    // superheated, else the steam's own temperature.
    s[quantity_temperature_2] = d.second == 5 ? either(d.code == 0, state_computed, state_absent) : state_measured;
    s[quantity_density_2] = state_computed;
    s[quantity_enthalpy_2] = state_computed;
    s[quantity_differential_pressure_2] = either(d.flow2 == flow_differential_pressure, state_measured, state_absent);
    // The same medium at both points gives a real difference, and this is tested first. Otherwise
    // only code 0 gives a distance to saturation: code 0 with second 5 yields
    // state_saturation_distance, while code 1 with second 5 yields absent.
    s[quantity_temperature_difference] =
        same ? state_computed : either(d.code == 0, state_saturation_distance, state_absent);
    const bool volume_meter = d.flow1 == flow_volume_meter || d.flow2 == flow_volume_meter;
    // Four conditions must hold together: arrangement 1, one medium throughout, a code of 4 or
    // less, and a volume meter at either point.
    s[quantity_heat_coefficient] =
        either(d.arrangement == 1 && same && d.code <= 4 && volume_meter, state_computed, state_absent);

    // One point: nothing at point 2.
    if (d.arrangement == 0)
        for (int q = quantity_power_2; q <= quantity_differential_pressure_2; ++q) s[q] = state_absent;

    // The flowmeters measure their flows. A mass flowmeter at point 2 measures the one flow of a closed loop.
    if (d.flow1 == flow_mass_meter) s[quantity_mass_flow_1] = state_measured;
    if (d.flow2 == flow_mass_meter)
        s[d.arrangement == 2 ? quantity_mass_flow_2 : quantity_mass_flow_1] = state_measured;
    if (d.flow1 == flow_volume_meter) s[quantity_volume_flow_1] = state_measured;
    if (d.flow2 == flow_volume_meter) s[quantity_volume_flow_2] = state_measured;
    return s;
}

medium_mark_set medium_marks_of(const installation_record& d)
{
    const char l1 = point_medium_mark(d, 0);
    const char l2 = point_medium_mark(d, 1);
    // Quantities not assigned below, such as the heat power and the temperature difference, stay 0
    // and so carry no mark.
    medium_mark_set marks{};
    marks[quantity_power_1] = l1;
    // The one flow of a closed loop belongs to neither point.
    marks[quantity_mass_flow_1] = d.arrangement == 1 ? 0 : l1;
    marks[quantity_volume_flow_1] = l1;
    // A pressure that the condensate shares, or a temperature that it takes, is the steam's alone.
    marks[quantity_pressure_1] = d.second == 3 || d.second == 5 ? 0 : l1;
    marks[quantity_temperature_1] = d.second == 5 && d.code != 0 ? 0 : l1;
    marks[quantity_density_1] = l1;
    marks[quantity_enthalpy_1] = l1;
    marks[quantity_differential_pressure_1] = l1;
    // The loop relies on the quantities of point 2 being numbered without a gap, from its power to
    // its differential pressure.
    for (int q = quantity_power_2; q <= quantity_differential_pressure_2; ++q) marks[q] = l2;
    // The letter follows the side of the volume meter: index 0 when it is at point 1, index 1 in
    // every other case.
    marks[quantity_heat_coefficient] = supply_or_return_letter(d.flow1 == flow_volume_meter ? 0 : 1);
    return marks;
}
