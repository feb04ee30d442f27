// Frames inside a frame: frame 42 holds a sub-frame for each of its digital inputs, of the input's mode,
// made again at a refresh that finds the mode changed. A sub-frame is a small frame owned by its frame and standing on it,
// named after it; its designed component names hold "ss" for the section and "ww" for the channel. It
// does not react to an answer itself: its frame reacts through its Timer1 once the sub-frame's handler
// has returned, since that reaction may delete the sub-frame.
#pragma once

#include <QString>

#include "platform/timer.h"
#include "shell/frames/section_frame.h"

// Frame 42 derives from sub_frame_host, its frequency, pulse and two-state sub-frames from sub_frame.
class sub_frame_host : public section_frame {
    Q_OBJECT
public:
    // Keeps an answer code of a sub-frame for the frame's reaction: Timer1's tag := the code, and Timer1
    // (re)started for one 50 ms turn, so a second code before then replaces the first.
    void defer_answer(int code);

protected:
    // As a section frame, with Timer1 (disabled, 50 ms) made here: the layout does not list it.
    sub_frame_host(screen_window& child, sett& model, int section, platform::layout_tables layout, placement place);

    // Timer1 elapsed: it stops, and the frame reacts to the code in its tag once no handler runs, unless a
    // rebuild has replaced it meanwhile.
    void Timer1Timer(platform::timer& sender);

    platform::timer* Timer1 = nullptr;
};

class sub_frame : public section_frame {
    Q_OBJECT
public:
    // Codes 1, 2, 3, 6 and 7 go to the frame's Timer1; the others do nothing.
    void react_to_answer(int code) override;

    const QString section_hex;   // the section in two hexadecimal digits ("2A")
    const QString channel_hex;   // the channel (input) in two hexadecimal digits ("0A" ... "0C")

protected:
    // A sub-frame of `frame`, owned by it and standing on it, named the frame's name + "we" + channel;
    // `child` is the frame's document window. The frame places it.
    sub_frame(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex,
              platform::layout_tables layout);
};
