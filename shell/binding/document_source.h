// The holder of bound controls (a frame, sub-frame or dialog): the document they talk to, the filler of
// each kind of control, and, for the fillers, the caption label of a control. A control's component name
// carries its item id, so a control needs nothing else.
#pragma once

class QLabel;
class QObject;
class QWidget;
class sett;

class document_source {
public:
    virtual sett* bound_document() = 0;
    // The label that shows a control's caption: its "l" companion among the components of its owner. A
    // frame whose rows share their labels overrides it.
    virtual QLabel* caption_label_of(QWidget& control);

    // The fillers of the holder's controls, one per kind: the common fillers (fillers.h) unless the
    // holder shows a kind in a way of its own, overriding that kind alone. Filling a control by its name
    // and refilling the control an answer came from both go through them.
    virtual void fill_text(QWidget& control);        // "aa_"
    virtual void fill_link(QLabel& link);            // "bb_"
    virtual void fill_check_box(QWidget& box);       // "cc_"
    virtual void fill_combo(QWidget& combo);         // "dd_" drop-down list
    virtual void fill_radio_set(QWidget& group);     // "dd_" group of radio buttons (or a radio group)
    virtual void fill_check_set(QWidget& group);     // "dd_" group of check boxes
    virtual void fill_edit(QWidget& box);            // "ee_" edit box
    virtual void fill_picture(QWidget& picture);     // "ff_"
    virtual void fill_button(QWidget& button);       // "gg_"

protected:
    ~document_source() = default;
};

// The nearest holder of `control` (itself included), or null.
document_source* source_of(const QObject* control);
// The document of the nearest holder of `control`, or null.
sett* document_of(const QObject* control);
// The label that shows a control's caption, as its holder finds it (the "l" companion without a holder).
QLabel* caption_label_of(QWidget* control);
// Fills `control` with its holder's filler of one kind (a control without a holder has no document to
// show and is left as it is).
template <class Control>
void fill_by_holder(Control* control, void (document_source::*filler)(Control&))
{
    if (!control)
        return;
    if (document_source* holder = source_of(control))
        (holder->*filler)(*control);
}
// The "l" companion of a control among the components of its owner, or null.
QLabel* companion_caption_label(QWidget& control);
