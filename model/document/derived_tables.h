// Lists derived from the process values, the totalisers, the position and the users, rebuilt after
// every change; the screens and several groups read them. Never stored.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/document/position.h"
#include "model/file/users_area.h"
#include "model/tree/group_registry.h"

constexpr int value_row_capacity = values_per_main_application + auxiliary_value_count;
constexpr int active_row_capacity = 8;
constexpr int totaliser_row_capacity = 7;
constexpr int main_screen_row_capacity = 14;
constexpr int input_value_capacity = 23;

struct derived_tables {
    // Per system: the values it shows, in candidate order.
    std::array<std::array<std::uint8_t, value_row_capacity>, application_count> value_rows{};
    std::array<std::uint8_t, application_count> row_length{};
    std::array<std::uint8_t, application_count> own_count{};   // of them, the system's own values
    std::uint8_t shown_value_count = 0;

    // Rows of active values (at most 8 a row); the row lengths end with 0.
    std::vector<std::uint8_t> active_values;
    std::vector<std::uint8_t> active_row_lengths;

    // Rows of totaliser codes 4 x base + variant (at most 7 a row); the row lengths end with 0.
    std::vector<std::uint8_t> totaliser_codes;
    std::vector<std::uint8_t> totaliser_row_lengths;

    // The current system's main screen codes: position + 32 x (variant + 1), at most 14 a row.
    std::vector<std::uint8_t> main_screen_codes;
    std::vector<std::uint8_t> main_screen_row_lengths;
    // The cell of the main screen grid clicked last (0 none), and the system whose grid it belongs to.
    std::uint32_t selected_cell = 0;
    std::uint8_t selected_system = 0;

    // Values that need a measuring input, in number order.
    std::array<std::uint8_t, input_value_capacity> input_values{};
    std::uint8_t input_value_count = 0;

    // User numbers (1-based) sorted by name, ended by 0.
    std::array<std::uint8_t, user_slot_count + 1> user_order{};
    std::uint8_t user_count = 0;

    // (value, variant) of every totaliser that is on, ended by (255, 0).
    std::vector<std::pair<std::uint8_t, std::uint8_t>> totaliser_pairs;
    std::uint8_t totaliser_pair_count = 0;

    derived_tables();
};

struct derived_sources {
    const process_value_table& values;
    totaliser_masks* masks;                                            // may be absent: no totalisers
    const std::array<std::uint8_t, auxiliary_value_count>& auxiliary_order;
    position where;
    const users_area& users;
};

void build_derived_tables(const derived_sources& from, derived_tables& to);
