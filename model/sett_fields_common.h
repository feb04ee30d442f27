// The fields of an item id that mean the same on every section frame, and what every family of fields
// shares: each section's fields are named once, in a namespace per section, and both the screen engine's
// section table and the frames bind them by those names.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace common_field {
enum : std::uint8_t {
    title = 0,             // the frame's title (the system's letter and name, an input's mode letter)
    intro = 1,             // the screen's intro text
    system_selector = 2,   // the grid that selects the system shown
};
constexpr bool exists(int f) { return f == title || f == intro || f == system_selector; }
}  // namespace common_field

// Whether `f` is one of `fields`, or lies in [first, first + count) of a block of numbered fields.
constexpr bool field_listed(int f, std::initializer_list<std::uint8_t> fields)
{
    for (std::uint8_t listed : fields)
        if (listed == f) return true;
    return false;
}
constexpr bool field_in_block(int f, int first, int count) { return f >= first && f < first + count; }
