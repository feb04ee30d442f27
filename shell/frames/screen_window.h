// What a frame needs of the document window it stands in: besides what the answer dispatcher needs, the
// client area the frames stand on and the screen's frames, which a frame's reaction rebuilds.
// The document window implements it; frames know nothing else of it.
#pragma once

#include <vector>

#include "model/sett.h"
#include "shell/dispatcher/answer_window.h"

class section_frame;

class screen_window : public answer_window {
public:
    // The widget the frames stand on (the scrolled client area of the window).
    virtual QWidget* client() const = 0;
    // A frame that fits the window sets the client area to its own right and bottom edges.
    virtual void fit_client(int width, int height) = 0;
    // Appends one frame per section number that has a frame; numbers without one are skipped.
    virtual void build_frames(const byte_list& sections) = 0;

    // The frames of the screen, in the order they were built.
    virtual const std::vector<section_frame*>& frames() const = 0;
    // Releases every frame of the screen but `kept`, which stays its only frame until build_frames adds
    // more: a frame's rebuild of the screen.
    virtual void release_other_frames(section_frame& kept) = 0;

protected:
    ~screen_window() = default;
};
