/*
 * Finds by repeated passes which values depend on a given one, and from that grades every value
 * for the formula being edited.
 */
#include "model/formula/formula_data.h"

dependency_set dependency_closure(const formula_data& data, int value)
{
    // A relay owner (62 and up) gets the empty set, as no value can read a relay output.
    if (value < 0 || value >= formula_value_count) return 0;
    dependency_set closure = value_bit(value);
    for (bool grew = true; grew;) {
        grew = false;
        for (int v = 0; v < formula_value_count; ++v) {
            const dependency_set reads = data.dependencies[static_cast<std::size_t>(v)];
            // If 5 reads 3 and 3 reads 7, the closure of 7 gains 3, then 5.
            if ((closure & value_bit(v)) == 0 && (reads & closure) != 0) {
                closure |= value_bit(v);
                grew = true;
            }
        }
    }
    return closure;
}

value_states formula_value_states(const formula_data& data, int owner, const formula_environment& environment)
{
    const dependency_set dependents = dependency_closure(data, owner);
    value_states states{};
    for (int v = 0; v < formula_value_count; ++v) {
        std::uint8_t state = environment.value_in_use(v) ? value_usable : value_not_in_use;
        if ((dependents & value_bit(v)) != 0) state = v == owner ? value_own : value_dependent;
        states[static_cast<std::size_t>(v)] = state;
    }
    return states;
}
