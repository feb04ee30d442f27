// The default formulas of a main application's values: templates in a compact letter notation, chosen by
// the installation description, translated into the coded formula of the device and checked with units.
//
// Template letters: "A".."R" the application's own values 0..17; "S" the pressure at point 1 (measured, or
// a nominal pressure); "T" the pressure that point 2's water has; "w", "x", "U".."Z" the application's
// quantities 0..7; "a".."v" the physical functions (from "k" on those of the application's user medium and
// flow elements); "*", "+", "-", "/" the operators; digits, ".", ",", "(" and ")" as they stand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/applications/installation.h"
#include "model/formula/formula_data.h"

// The template of quantity q under description d; empty when the value has none (a differential
// pressure, or a flow that the application's flow formula computes).
std::string default_template(const installation_record& d, int q);

// Whether the flow of quantity q is the one that the flow formula of a point computes: the mass flow of a
// point whose flow is computed, and the one flow of a closed loop whose flow is computed at point 2.
bool computed_by_flow_formula(const installation_record& d, int q);

// A template translated into the coded form for application a (0..2) under description d.
std::string translate_template(std::string_view text, const installation_record& d, std::uint8_t a);

// The dependency set of value v (0..53) of the current document computed by its default formula: the
// values the formula reads when the value is computed and in use and its template passes the check; none
// otherwise (a value without a formula, or one that its flow formula computes).
dependency_set built_in_dependencies(int v);
