// The flow panels of a main application's screen, over the right half of its system frame: for each of
// the two flows a flow element panel (28 and 30 for the standard types and the square root
// approximation, 45 and 46 for the maker's flowmeters) or a flow formula panel (29 and 31). The two
// members of each pair are one frame with their section and their place as parameters.
#pragma once

#include "screens/measurement/formula_memo.h"
#include "shell/frames/section_frame.h"

namespace flow_panels {

constexpr int left = 346;
constexpr int upper_top = 20;
constexpr int lower_top = 279;
constexpr int width = 306;
constexpr int height = 247;
constexpr int font_pixels = 11;

}  // namespace flow_panels

// A panel of a flow: its size, its opaque ground and its place over the system frame of the screen.
class flow_panel : public section_frame {
protected:
    flow_panel(screen_window& child, sett& model, int section, int top, platform::layout_tables rows);
};

// A flow element of a standard type or the square root approximation: type, design state, factor,
// diameters and expansion coefficients.
class flow_element_frame : public flow_panel {
protected:
    flow_element_frame(screen_window& child, sett& model, int section, int top);
};

// A maker's flowmeter: type, size, maximum flow and characteristic codes of six digits.
class makers_flowmeter_frame : public flow_panel {
protected:
    makers_flowmeter_frame(screen_window& child, sett& model, int section, int top);
};

// A flow computed by a formula: the formula in letter notation (a formula memo shown with its caption
// label), and the button that opens the formula dialog.
class flow_formula_frame : public formula_memo_frame<flow_panel> {
protected:
    flow_formula_frame(screen_window& child, sett& model, int section, int top);
};

template <class Frame, int Section, int Top>
class flow_panel_at final : public Frame {
public:
    static constexpr int section_number = Section;
    flow_panel_at(screen_window& child, sett& model) : Frame(child, model, Section, Top) {}
};

using Tfr_sekcja_28 = flow_panel_at<flow_element_frame, 28, flow_panels::upper_top>;
using Tfr_sekcja_30 = flow_panel_at<flow_element_frame, 30, flow_panels::lower_top>;
using Tfr_sekcja_45 = flow_panel_at<makers_flowmeter_frame, 45, flow_panels::upper_top>;
using Tfr_sekcja_46 = flow_panel_at<makers_flowmeter_frame, 46, flow_panels::lower_top>;
using Tfr_sekcja_29 = flow_panel_at<flow_formula_frame, 29, flow_panels::upper_top>;
using Tfr_sekcja_31 = flow_panel_at<flow_formula_frame, 31, flow_panels::lower_top>;
