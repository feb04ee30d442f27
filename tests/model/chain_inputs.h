// What the chains of the random uses (the action target's and the window walk's) type and answer as a user
// who means it would: the SIM card's PIN, mobile numbers (the empty one removes a number), numbers for the
// settings a chain sets, and the configurator's answers a chain wants. Without Qt or GoogleTest, so that
// the fuzz targets use it too.
#pragma once

#include <algorithm>

namespace chain_inputs {

inline const char* const pins[] = {"1234", "0000", "9876", "123", "12a4"};
inline const char* const phone_numbers[] = {"+48601234567", "601234567", "+4860123456789012", "60-12", "", "0048221234567"};
inline const char* const numbers[] = {"1", "10", "0.5", "100", "250", "4", "1000", "2.75", "35", "500", "0", "-5", "180"};

// The configurator's first question: a liquid in one point, in a closed loop or in two points, then steam
// (alone, in a closed loop with its condensate, apart from it, raising it) and a gas.
constexpr int liquid_in_one_point = 1, liquid_answers = 3, first_steam_or_gas = 4, steam_and_gas_answers = 5;
// The flows of a liquid in one point: a mass flowmeter and a volumetric one come first.
constexpr int flowmeter_count = 2;

}  // namespace chain_inputs

// What a chain wants of the configurator it opens: its first answer (a liquid when none is wanted) and
// the flow of a liquid in one point (any when none is wanted). `pick(n)` is a choice below n of the random
// use that walks the configurator.
struct configurator_wish {
    int first_answer = -1;
    int flow = -1;

    template <class Pick>
    int first(Pick&& pick) const
    {
        return first_answer >= 0 ? first_answer : chain_inputs::liquid_in_one_point + pick(chain_inputs::liquid_answers);
    }
    static bool liquid(int first)
    {
        return first >= chain_inputs::liquid_in_one_point && first < chain_inputs::liquid_in_one_point + chain_inputs::liquid_answers;
    }
    // The answer of the question of turn `turn`, one of `options`, on the road of first answer `first`: a
    // liquid's medium is mostly the last user medium, else the import entry after it; a liquid in one point
    // flows as wished; the rest is any answer.
    template <class Pick>
    int answer(int turn, int first, int options, Pick&& pick) const
    {
        if (turn == 0) return std::min(options - 1, first);
        if (turn == 1 && liquid(first)) return pick(4) != 3 ? std::max(0, options - 2) : options - 1;
        if (turn == 2 && first == chain_inputs::liquid_in_one_point && flow >= 0) return std::min(options - 1, flow);
        return pick(options);
    }
};
