// Water and steam properties as the device computes them: by interpolation in its property tables.
// Pressures are absolute, in Pa; temperatures in K; densities in kg/m3; enthalpies in kJ/kg.
// Every function is defined for every input: outside the tables' range it gives the value at the
// range's end (steam density still scales with the given pressure and temperature).
#pragma once

// Reciprocal of the specific gas constant of water vapour (1 / 461.53 J/(kg K)).
constexpr double steam_gas_constant_inverse = 0.0021667157;

double saturation_temperature(double pressure);
double saturation_pressure(double temperature);
double steam_density(double pressure, double temperature);
double steam_enthalpy(double pressure, double temperature);
double water_density(double pressure, double temperature);
double water_enthalpy(double pressure, double temperature);

struct water_steam_state {
    double density = 0;
    double enthalpy = 0;
    bool steam = false;
};

// Steam when the saturation temperature at the pressure lies below the temperature, else water.
water_steam_state state_of_matter(double pressure, double temperature);
