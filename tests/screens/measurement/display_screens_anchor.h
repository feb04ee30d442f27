// A stand-in for frame 33 (the value's display screens) standing elsewhere than at the window's corner:
// the frames of screen group 3 that stand on it take their place from it.
#pragma once

#include "platform/layout.h"
#include "shell/frames/section_frame.h"

class display_screens_anchor : public section_frame {
public:
    static constexpr int section_number = 33;
    static constexpr int left = 10, top = 20;
    display_screens_anchor(screen_window& child, sett& model)
        : section_frame(child, model, section_number, {rows}, {left, top, false, 0})
    {
        resize(280, 600);
    }

private:
    static constexpr platform::layout_row rows[] = {
        {platform::component_kind::button, "gg_21000001g", "", 0, 0, 100, 25, 0, "", ""},
    };
};
