// A group's children described once: one row per child, in child order, in a constexpr std::array whose
// rows name their child first (`child`) and then hold what the group knows of it (its help text, and as
// the group has them its modes, menu row, name or limits). The group states
//     static_assert(rows_in_child_order(rows, its_child_count));
// so that a child inserted, removed or moved without its row fails the build instead of silently giving
// its neighbours' help texts and masks to the children after it.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "model/tree/text_ref.h"

// A row's help: a device text number, or no_help.
inline constexpr int no_help = -1;

template <class Row, std::size_t N>
constexpr bool rows_in_child_order(const std::array<Row, N>& rows, int count)
{
    if (static_cast<int>(N) != count) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(rows[i].child) != static_cast<int>(i)) return false;
    return true;
}

// The rows' help texts in child order, as a menu keeps them (one per line), made once.
template <const auto& rows>
const text_ref* help_column()
{
    constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(rows)>>;
    static const std::array<text_ref, count> help = [] {
        std::array<text_ref, count> texts{};
        for (std::size_t i = 0; i < count; ++i)
            texts[i] = rows[i].help == no_help ? end_ref() : device_ref(rows[i].help);
        return texts;
    }();
    return help.data();
}

// The menu's order from each row's `menu_row`: entry r is the child shown in row r. Empty entries (-1)
// or a row given twice make it no permutation, which rows_form_menu catches at compile time.
template <class Row, std::size_t N>
constexpr std::array<int, N> children_by_menu_row(const std::array<Row, N>& rows)
{
    std::array<int, N> children{};
    children.fill(-1);
    for (std::size_t i = 0; i < N; ++i) {
        const int row = rows[i].menu_row;
        if (row >= 0 && row < static_cast<int>(N)) children[static_cast<std::size_t>(row)] = static_cast<int>(i);
    }
    return children;
}

template <class Row, std::size_t N>
constexpr bool rows_form_menu(const std::array<Row, N>& rows)
{
    for (int child : children_by_menu_row(rows))
        if (child < 0) return false;
    return true;
}

// The row of a group that knows nothing else of its children than their help texts.
template <class Child>
struct help_row {
    Child child;
    int help;
};
