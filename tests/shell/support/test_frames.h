// Small section frames and a dialog that exist only in the tests: they carry one bound control of
// every kind, so the pattern is proved end to end before the real screens exist.
#pragma once

#include <functional>
#include <utility>

#include "platform/layout.h"
#include "shell/child/registries.h"
#include "platform/components.h"
#include "shell/frames/dialog_frame.h"
#include "platform/cell_grid.h"
#include "shell/frames/section_frame.h"

using K = platform::component_kind;

// Section 0x16 (22): every kind of bound control.
inline const platform::layout_row every_control_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 600, 400, -1, "", ""},
    {K::label, "lb_16000000", "", 10, 0, 0, 0, -1, "title", ""},
    {K::label, "el_16000108e", "", 10, 20, 0, 0, -1, "X.", ""},
    {K::edit, "ee_16000108e", "", 60, 20, 200, 21, 0, "", ""},
    {K::label, "eu_16000108e", "", 270, 20, 0, 0, -1, "", ""},
    {K::label, "dl_16000102d", "", 10, 50, 0, 0, -1, "", ""},
    {K::combo_box, "dd_16000102d", "", 60, 50, 200, 21, 1, "", ""},
    {K::check_box, "cc_16000103c", "", 10, 80, 200, 21, 2, "", ""},
    {K::button, "gg_16000107g", "", 10, 110, 200, 25, 3, "", ""},
    {K::label, "bb_16000104b", "", 10, 140, 0, 0, -1, "A. link", ""},
    {K::lcd_picture, "ff_16000105f", "", 300, 50, 320, 160, -1, "", ""},
    {K::cell_grid, "hh_16000106h", "", 10, 220, 324, 84, -1, "", "cols=8;rows=2;col-width=40;row-height=40"},
    {K::group_box, "dd_16000109d", "", 350, 220, 200, 100, -1, "", ""},
    {K::radio_button, "dd_16000109d01", "dd_16000109d", 10, 20, 150, 20, 4, "", ""},
    {K::radio_button, "dd_16000109d02", "dd_16000109d", 10, 40, 150, 20, 5, "", ""},
    {K::radio_button, "dd_16000109d03", "dd_16000109d", 10, 60, 150, 20, 6, "", ""},
    {K::memo, "aa_16000001a", "", 10, 320, 400, 40, -1, "", "readonly"},
};

class every_control_frame : public section_frame {
public:
    static constexpr int section_number = 22;
    every_control_frame(screen_window& child, sett& model)
        : section_frame(child, model, section_number, {every_control_rows}, {0, 0, false, 0})
    {
    }
    // As frame 22: every cell is cleared before the grid is filled.
    void fill_grid(platform::cell_grid& grid) override
    {
        clear_cells(grid);
        section_frame::fill_grid(grid);
    }
};

// A plain frame with one button: section `N`, placed at (left, top) or beside an anchor.
template <int N>
inline const platform::layout_row button_rows[] = {
    {K::button, N == 32 ? "gg_20000001g" : N == 33 ? "gg_21000001g" : N == 34 ? "gg_22000001g" : "gg_28000001g", "", 0,
     0, 100, 25, 0, "", ""},
};

template <int N>
class button_frame : public section_frame {
public:
    static constexpr int section_number = N;
    // Frame 32 stands at 662, 0; frame 33 fits the window; frame 34 stands on frame 33.
    static constexpr placement place = N == 32 ? placement{662, 0, false, 0}
                                     : N == 33 ? placement{0, 0, true, 0}
                                     : N == 34 ? placement{0, 0, false, 33}
                                               : placement{};
    button_frame(screen_window& child, sett& model) : section_frame(child, model, N, {button_rows<N>}, place)
    {
        resize(200, 100);
    }
};

// Pop-up 58: an edit box and a button; `script` runs once the dialog is shown (it stands for the user).
inline const platform::layout_row dialog_rows[] = {
    {K::edit, "ee_3A000001e", "", 10, 10, 100, 21, 0, "", ""},
    {K::button, "gg_3A000002g", "", 10, 40, 100, 25, 1, "", ""},
};

class test_dialog : public dialog_frame {
public:
    test_dialog(screen_window& child, sett& model, int id) : dialog_frame(child, model, id, {dialog_rows})
    {
        on_show = [](platform::form& form) {
            if (script)
                QMetaObject::invokeMethod(&form, [&form] { script(static_cast<test_dialog&>(form)); },
                                          Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(&form, [&form] { form.close(); }, Qt::QueuedConnection);
        };
    }
    static inline std::function<void(test_dialog&)> script;
};

// The test dialog as the dialog of pop-up `Id`.
template <int Id>
class test_dialog_of : public test_dialog {
public:
    static constexpr int section_number = Id;
    test_dialog_of(screen_window& child, sett& model) : test_dialog(child, model, Id) {}
};

// The test frames and dialogs in a registry.
inline void register_test_frames(frame_registry& registry)
{
    registry.add<every_control_frame>();
    registry.add<button_frame<32>>();
    registry.add<button_frame<33>>();
    registry.add<button_frame<34>>();
    [&]<int... Id>(std::integer_sequence<int, Id...>) { (registry.add<test_dialog_of<popup_first + Id>>(), ...); }
    (std::make_integer_sequence<int, popup_last - popup_first + 1>());
}
