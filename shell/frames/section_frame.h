// An embedded section frame: one section of the current screen inside the document window. A frame
// class gives its number, its layout (one or several row tables) and its place, and, where it differs
// from the common pattern, its refresh order, grid renderer and own steps; construction, the standard
// handlers and the reaction to answer codes are here.
#pragma once

#include <QFrame>
#include <QPoint>


#include <functional>

#include "platform/layout.h"
#include "shell/frames/bound_host.h"

namespace platform {
class check_list_box;
}

class section_frame : public QFrame, public bound_host {
    Q_OBJECT
public:
    // Where a frame stands in the document window.
    struct placement {
        int left = 0;
        int top = 0;
        bool fits_window = false;   // the window's client area takes the frame's right and bottom edges
        int anchor = 0;             // a frame whose left and top this one's are relative to (0: none)
    };

    QWidget* components_owner() override { return this; }

    // The reaction after a handler: refresh (1, 2, 6), rebuild the screen (3, 7), then the frames are
    // stacked by name and the toolbars follow the document.
    virtual void react_to_answer(int code);

protected:
    // Builds the frame from its layout, named "fr_sekcja_" + section, owned by the document window. The
    // placeholder "ss" in component names becomes the section in hexadecimal (the first "ss" of a name).
    section_frame(screen_window& child, sett& model, int section, platform::layout_tables layout, placement place);
    // A frame standing on `holder` and owned by it (a sub-frame), named `name`; "ww" in component names
    // becomes `channel_hex` (after "ss" has become the section).
    section_frame(QWidget& holder, screen_window& child, sett& model, int section, const QString& name,
                  const QString& channel_hex, platform::layout_tables layout);

    // Place, language, standard handlers, the frame's own handlers, first refresh, then shown.
    void complete_construction() override;

    // A frame's own step after a standard handler: runs once the handler's answer has been dispatched
    // (the control the user used is refilled) and before the frame reacts to the answer (a caption the
    // refill put back is cleared again, a caption is moved to its row label).
    virtual void after_dispatch(QWidget& used) { (void)used; }

    void answer(int code, const answer_slots& used) override;
    // A row's answer is dispatched at once; the frame's reaction waits until the row's handler has
    // returned (and no other handler is still running).
    void answer_from_row(int code, const answer_slots& used) override;
    // The frame's reaction to `code` once the running handler has returned; dropped when a rebuild has
    // replaced the frame meanwhile.
    void react_once_returned(int code);
    // A click in a check list of a row made at run time: the focus goes to `host` and the item is
    // deselected. An enabled item's index goes to `send`; when the model refuses it (answer 0) `refill`
    // puts back the box the click toggled; the frame reacts once the click has been handled.
    void row_list_click(platform::check_list_box& row, QWidget* host, const std::function<int(int item)>& send,
                        const std::function<void()>& refill);

private:
    // The dispatcher's code, after refilling the grid or memo that an answer of 1 leaves to the frame.
    int dispatch_and_refill(int code, const answer_slots& used);

    placement place_;
};

// The placeholders of designed component names: the first "ss" of every name the owner owns becomes
// `section_hex`, then the first "ww" of it `channel_hex` (left as it is when that is empty).
void replace_name_placeholders(QObject* owner, const QString& section_hex, const QString& channel_hex);

// Stacks the frames of a document window by name: every frame of each name in ascending order is
// brought to the front, so the frame with the highest name ends on top.
void stack_frames_by_name(screen_window& child);

// Deletes a frame of the screen: at once when no event of it is running, otherwise once the event has
// ended (a frame's own handler can ask for the screen to be rebuilt).
void release_frame(section_frame* frame);
