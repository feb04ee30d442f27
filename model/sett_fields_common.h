// The fields of an item id that mean the same on every section frame, and what every family of fields
// shares: each section's fields are named once, in a namespace per section, and both the screen engine's
// section table and the frames bind them by those names. A section's enum names every field it has; which
// fields exist is read from the enum itself (sett_fields.cpp), and only a block of numbered fields, of
// which the enum names the first, is added by hand.
#pragma once

#include <cstdint>

namespace common_field {
enum : std::uint8_t {
    title = 0,             // the frame's title (the system's letter and name, an input's mode letter)
    intro = 1,             // the screen's intro text
    system_selector = 2,   // the grid that selects the system shown
};
bool exists(int f);
}  // namespace common_field
