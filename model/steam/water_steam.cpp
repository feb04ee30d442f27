// The six water and steam property functions: table coordinates and constants of the device.
#include "model/steam/water_steam.h"

#include <cmath>

#include "model/steam/steam_tables.h"

double saturation_temperature(double pressure)
{
    if (pressure < 1000000) return steam_lookup(9, (pressure - 50000) * 0.0005);
    return steam_lookup(10, (pressure - 1000000) * 0.00005);
}

double saturation_pressure(double temperature)
{
    if (temperature < 423.15) return steam_lookup(7, (temperature - 354.15) * 5);
    return steam_lookup(8, (temperature - 423.15) * 5);
}

double steam_density(double pressure, double temperature)
{
    // The tables hold the ratio of the real density to that of an ideal gas; above 3 MPa as the
    // 16th root of its logarithm, which keeps the steep rise near saturation nearly linear.
    if (!(temperature > 0)) return 0;   // no absolute temperature: no density
    double ratio;
    if (pressure < 3000000) {
        ratio = steam_lookup(0, (pressure - 50000) * 0.00002, temperature);
    } else {
        const double u = steam_lookup(1, (pressure - 3000000) * 0.00001, temperature);
        ratio = std::exp(std::pow(u, 16));
    }
    return pressure * ratio * steam_gas_constant_inverse / temperature;
}

double steam_enthalpy(double pressure, double temperature)
{
    return steam_lookup(2, (pressure - 50000) * 0.00001, temperature);
}

double water_density(double pressure, double temperature)
{
    return steam_lookup(4, (pressure - 50000) * 0.00002, temperature);
}

double water_enthalpy(double pressure, double temperature)
{
    return steam_lookup(5, (pressure - 50000) * 0.00002, temperature);
}

water_steam_state state_of_matter(double pressure, double temperature)
{
    water_steam_state state;
    state.steam = saturation_temperature(pressure) < temperature;
    if (state.steam) {
        state.density = steam_density(pressure, temperature);
        state.enthalpy = steam_enthalpy(pressure, temperature);
    } else {
        state.density = water_density(pressure, temperature);
        state.enthalpy = water_enthalpy(pressure, temperature);
    }
    return state;
}
