// Where the document stands: a screen group (in the set-up wizard: a step), a system and a process value.
#pragma once

#include <array>
#include <cstdint>

struct position {
    std::uint8_t group = 0;    // screen group, or the wizard step
    std::uint8_t system = 0;   // application 0..5 = A, B, C, X, Y, Z
    std::uint8_t value = 0;    // process value 0..61
    bool operator==(const position&) const = default;
};

struct position_history {
    std::array<position, 256> entries{};
    std::uint8_t index = 0;
    std::uint8_t back_count = 0;
    std::uint8_t forward_count = 0;
};
