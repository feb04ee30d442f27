/*
 * Turns the application's number children into base units and passes them on, either to the steam
 * properties or to the gas density formula.
 */
#include "model/applications/reference_conditions.h"

#include "model/applications/par_gaz.h"
#include "model/applications/par_uklp.h"
#include "model/params/par_liczba.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"

double in_base_units(const Par_Liczba& number)
{
    return to_base_units(number.number, current_document->units->record(number.unit));
}

water_steam_state reference_properties(Par_UklP& application)
{
    return state_of_matter(in_base_units(*application.number_child(app_reference_pressure)),
                           in_base_units(*application.number_child(app_reference_temperature)));
}

double gas_constant(Par_UklP& application, bool constant)
{
    const double k = application.gas()->table_constant();
    const double p = in_base_units(*application.number_child(app_reference_pressure));
    const double t = in_base_units(*application.number_child(app_reference_temperature));
    const double rho = in_base_units(*application.gas());
    // With K = rho x T / p, the density is K x p / T. A nonzero table constant takes precedence
    // over the application's own density: K = 0.003 at 100000 Pa and 300 K gives 1 kg/m3.
    if (constant) return k != 0 ? k : rho * t / p;
    return k != 0 ? k * p / t : rho;
}
