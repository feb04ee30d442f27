// What the screens of the measurement systems (frames 20 to 27) share in their look: the grey borders
// and rules, the grey bold titles, the intro memo at the bottom and the value grids of 40 x 40 cells.
#pragma once

namespace systems {

inline constexpr const char* border = "pen=clGray;brush=clear";
inline constexpr const char* title = "bold;color=clGray";
// The screen's intro text: read-only, borderless, in the button face, with a vertical scroll bar.
inline constexpr const char* intro_memo = "readonly;border=0;background=clBtnFace;scroll=vertical";
inline constexpr int memo_height = 43;
// A value grid: cells of 40 x 40 with lines between the columns, no scroll bars.
inline constexpr const char* value_grid_1x8 = "cols=8;rows=1;col-width=40;row-height=40;lines=vertical";
inline constexpr const char* value_grid_2x8 = "cols=8;rows=2;col-width=40;row-height=40;lines=vertical";

// The letter of system `instance` (1 to 3): A, B, C, or X, Y, Z for the auxiliary systems.
inline char letter(int instance, bool auxiliary)
{
    return "ABCXYZ"[(auxiliary ? 3 : 0) + instance - 1];
}

}  // namespace systems
