// The application's reference conditions in SI units, and what follows from them: the water or steam
// properties at those conditions and the gas constant.
#pragma once

#include <cstdint>

#include "model/steam/water_steam.h"

class Par_UklP;
class Par_Liczba;

// A number child's value in base units (value x scale + offset of its unit).
double in_base_units(const Par_Liczba& number);

// The water or steam properties at the application's reference pressure and temperature.
water_steam_state reference_properties(Par_UklP& application);

// The gas constant (density x temperature / pressure, SI units) with `constant` set, else the gas
// density at reference conditions (kg/m3).
double gas_constant(Par_UklP& application, bool constant);
