// An embedded section frame: one section of the current screen inside the document window. A frame
// class gives its layout, its place and, where it differs from the common pattern, its refresh order
// and grid renderer; construction, the standard handlers and the reaction to answer codes are here.
#pragma once

#include <QFrame>
#include <QPoint>

#include <span>

#include "platform/layout.h"
#include "shell/frames/bound_host.h"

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

    // Makes a frame of class T and completes its construction (placement, language, first refresh).
    template <class T, class... Args>
    static T* create(TfrChild& child, sett& model, Args&&... args)
    {
        auto* frame = new T(child, model, std::forward<Args>(args)...);
        frame->complete_construction();
        return frame;
    }

    int section() const { return section_; }
    QWidget* components_owner() override { return this; }

    // The reaction after a handler: refresh (1, 2, 6), rebuild the screen (3, 7), then the frames are
    // stacked by name and the toolbars follow the document.
    virtual void react_to_answer(int code);
    // Applies an entry still being typed: the Exit handler of the focused edit box of this frame.
    virtual void apply_typed_entry();

protected:
    // Builds the frame from its layout, named "fr_sekcja_" + section, owned by the document window.
    section_frame(TfrChild& child, sett& model, int section, std::span<const platform::layout_row> layout,
                  placement place);

    // Runs after the frame's constructor: place, parent, language, handlers, first refresh.
    virtual void complete_construction();
    // The frame's interface texts (frames that show some).
    virtual void apply_language() {}

    void answer(int code, const answer_slots& used) override;
    // A row's answer is dispatched at once; the frame's reaction waits until the row's handler has
    // returned (and no other handler is still running).
    void answer_from_row(int code, const answer_slots& used) override;

private:
    // The dispatcher's code, after refilling the grid or memo that an answer of 1 leaves to the frame.
    int dispatch_and_refill(int code, const answer_slots& used);

    int section_;
    placement place_;
};

// A sub-frame's designed component names hold "ss" for the section and "ww" for the channel: the first
// of each in every name the owner owns is replaced by the two hexadecimal digits given.
void replace_name_placeholders(QObject* owner, const QString& section_hex, const QString& channel_hex);

// Stacks the frames of a document window by name: every frame of each name in ascending order is
// brought to the front, so the frame with the highest name ends on top.
void stack_frames_by_name(TfrChild& child);
