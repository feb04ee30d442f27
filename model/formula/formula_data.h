// The document's formula bookkeeping: which values each value's formula reads, how often every value
// is used in formulas, and the free formula memory. The document holds one `formula_data`; it is never
// stored in the settings image, but rebuilt from the formula pool after every read.
#pragma once

#include <array>
#include <cstdint>

#include "model/formula/formula_environment.h"

constexpr int formula_pool_capacity = 249;   // bytes of the formula pool
constexpr int formula_threshold_count = 4;

// Bit v: the formula reads process value v.
using dependency_set = std::uint64_t;
constexpr dependency_set value_bit(int value) { return dependency_set{1} << value; }

// How often each value is used in the formulas of the document. The pool holds at most 249 bytes, and
// every use takes one, so a byte never overflows.
struct formula_use_counts {
    // Per value: [0] its uses in formulas; [1..4] the uses of its four thresholds' states, which no
    // text form can name, so they stay 0.
    std::array<std::array<std::uint8_t, 1 + formula_threshold_count>, formula_value_count> uses{};
    // Per value: its uses in formulas that are checked with physical units.
    std::array<std::uint8_t, formula_value_count> plain_uses{};

    bool used(int value) const { return uses[static_cast<std::size_t>(value)][0] != 0; }
};

struct formula_data {
    std::array<dependency_set, formula_value_count> dependencies{};   // per value: what its formula reads
    formula_use_counts counts;
    int free_memory = formula_pool_capacity;   // bytes of the formula pool not used
};

// The values that depend on `value`, `value` included: starting with it, every value whose formula reads
// a value of the set joins it, until nothing changes. Stops for any dependency sets, cycles included.
dependency_set dependency_closure(const formula_data& data, int value);

// The state of every value for the formula of `owner` (value 0..61, or 62 + relay output): its own
// value 2, a value that depends on it 3 (using it would close a cycle), a value not in use 1, else 0.
value_states formula_value_states(const formula_data& data, int owner, const formula_environment& environment);
