// The grammar of component names that binds a control to a model item.
//
// A bound control is named "kk_SSCCIIFFk": two letters of control kind, "_", the item id as eight
// hexadecimal digits (section, grid cell, instance, field) and the kind letter again; members of a
// radio-button or check-box set add the option number + 1 as two decimal digits. Frames are named
// "fr_sekcja_NN" with the section number in decimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/sett.h"

namespace names {

// The item of a bound control: characters 4 ... 11 of its name read as a hexadecimal number; 0 when the
// name does not hold one.
::item_id item_id_of(std::string_view name);

// The companion label of a control: its name with the second character replaced ('l' caption, 'u' unit).
std::string companion(std::string_view name, char letter);

// Member i (0-based) of a set: the group's name + i + 1, two digits up to 9 and plainly from 10 on.
std::string member(std::string_view group_name, int index);

// The member number of a set member: its last two characters read as a decimal number (0 when none).
int member_number(std::string_view member_name);

// The item of grid cell `cell` (1-based): the grid's item with the cell in place of its byte 2.
::item_id cell_id(std::string_view grid_name, int cell);

// The run-time row grid for row `row` (0-based) of a host: "bb_" + section + "00" + row + 1 (both
// two hexadecimal digits) + characters 10 ... 11 of the host's name + "b".
std::string row_grid(std::string_view host_name, int row);

// "fr_sekcja_" + the section number in decimal.
std::string frame(int section);

// The section number of a frame name (characters 11 ... 12); -1 when they are not a number.
int frame_section(std::string_view frame_name);

// The whole-frame title label "lb_" + section in hexadecimal + "000000".
std::string title(int section);

// Two upper-case hexadecimal digits.
std::string hex2(unsigned value);

}  // namespace names
