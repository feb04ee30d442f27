// What the process values learn from the input assignment, the measurement inputs and the formulas.
// Those groups plug their answers in here when they are built; until then a value has no input and is
// used in no formula.
#pragma once

#include <cstdint>
#include <functional>

struct value_links {
    // The mode option of the input assigned to value v (0 4-20mA ... 6 State), or -1 when none is.
    std::function<int(int v)> assigned_input_mode;
    // Whether the input assigned to value v takes its unit from a protocol (the unit is then fixed).
    std::function<bool(int v)> protocol_input;
    // Whether a formula uses value v.
    std::function<bool(int v)> used_in_formula;
    // After the unit of value v changed where the value is shown elsewhere: the flow elements, an input
    // of type 3 and the values that share v's input follow it.
    std::function<void(int v)> unit_changed;
    // After the unit of value v changed in its own group: the values fed by the same pulse or state input
    // take the same unit.
    std::function<void(int v)> share_unit;
};

value_links& process_value_links();
