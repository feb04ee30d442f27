// What the process values learn from the groups around them. Each interface is implemented by its group,
// which registers it in its own document's group registry when it is built; until then the pointer is
// null and a value has no input and is used in no formula.
#pragma once

#include <cstdint>
#include <vector>

// The input assignment, for the measurement inputs behind it (groups.value_inputs).
class value_input_links {
public:
    virtual ~value_input_links() = default;
    // The mode option of the input assigned to value v (0 4-20mA ... 6 State), or -1 when none is.
    virtual int assigned_input_mode(int v) = 0;
    // Whether the input assigned to value v takes its unit from a protocol (the unit is then fixed).
    virtual bool protocol_input(int v) = 0;
    // After the unit of value v changed where the value is shown elsewhere: the flow elements, an input
    // of type 3 and the values that share v's input follow it.
    virtual void unit_changed(int v) = 0;
    // After the unit of value v changed in its own group: the values fed by the same pulse or state input
    // take the same unit.
    virtual void share_unit(int v) = 0;
    // A new installation takes the inputs of its application's values and gives each value that is still
    // measured its input back: releases the input assigned to value v and answers it (0..11), or -1 when
    // the value had none.
    // STAND-IN(input assignment): until then no value has an input to release.
    virtual int release_input(int v)
    {
        (void)v;
        return -1;
    }
    // Assigns `input` to value v again, unless the assignment refuses it (the value then stays without one).
    // STAND-IN(input assignment): nothing takes it until then.
    virtual void give_input_back(int v, int input) { (void)v, (void)input; }
    // Sets the scale of the input assigned to value v (a flow element's full scale): from `start` to `end`,
    // each shown with its decimals.
    // STAND-IN(measurement inputs): the inputs' scale; until then nothing takes it.
    virtual void set_input_scale(int v, float start, int start_decimals, float end, int end_decimals)
    {
        (void)v, (void)start, (void)start_decimals, (void)end, (void)end_decimals;
    }
};

// The formulas of the document (groups.formulas).
class formula_usage {
public:
    virtual ~formula_usage() = default;
    // Whether a formula uses value v.
    virtual bool used_in_formula(int v) = 0;
    // The values that the formula pop-up offers as keys: those of the document's value rows, row after row.
    virtual std::vector<std::uint8_t> offered_values() = 0;
    // Whether a formula uses the state of threshold `threshold` (0..3) of value v. No formula text names
    // one, so none does unless the formulas say otherwise.
    virtual bool threshold_used_in_formula(int v, int threshold)
    {
        (void)v;
        (void)threshold;
        return false;
    }
};
