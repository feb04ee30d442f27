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
    // After the unit of value v changed where the value is shown elsewhere (an input's unit line): the
    // values that share v's input take it, and the input follows it (a pressure's transmitter, the mode
    // and characteristic it allows, the lines that apply).
    virtual void unit_changed(int v) = 0;
    // After the unit of value v changed in its own group: the values that share v's input (temperatures
    // or pressures of several applications) take the same unit.
    virtual void share_unit(int v) = 0;

    // The links of a test that stand for the input assignment may leave the rest as it is here: no scale
    // is taken, every input is refused, nothing is released.

    // Sets the scale of the input assigned to value v (a flow element's full scale): from `start` to `end`,
    // each shown with its decimals.
    virtual void set_input_scale(int v, float start, int start_decimals, float end, int end_decimals)
    {
        (void)v, (void)start, (void)start_decimals, (void)end, (void)end_decimals;
    }
    // Why value v may not be read from input k (0..11): 0 when it may, else a reason code (1 an RTD input
    // for a flow or pressure, 2 no such input or a value that needs none, 4 a flow that would share an
    // input, 5 another category, 6 a second value of the application on it).
    virtual std::uint8_t assignment_refusal(int v, int k)
    {
        (void)v, (void)k;
        return 2;
    }
    // Reads value v from input k; the caller has checked it with assignment_refusal.
    virtual bool assign_input(int v, int k)
    {
        (void)v, (void)k;
        return false;
    }
    // Value v is read from no input any more; answers the input it had, or 255.
    virtual std::uint8_t release_input(int v)
    {
        (void)v;
        return 255;
    }
    // The input that value v is read from checks its settings against its values again (its mode, the
    // transmitter of a pressure, its characteristic, the lines that apply).
    virtual void check_input(int v) { (void)v; }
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
