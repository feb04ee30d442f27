// The installation-derived values that every document registers (groups.installation_values): the states
// and medium marks of a main application's 18 values, and a new installation applied to the application
// with everything that follows from it (values, tags, formulas, inputs, thresholds, totalisers, flow
// elements, steam saturation, the unit of its first heat power).
#pragma once

#include "model/applications/installation.h"

installation_derivation& derived_values();
