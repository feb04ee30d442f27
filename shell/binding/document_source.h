// The holder of bound controls (a frame, sub-frame or dialog): the document they talk to and, for the
// fillers, the caption label of a control. A control's component name carries its item id, so a control
// needs nothing else.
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

protected:
    ~document_source() = default;
};

// The nearest holder of `control` (itself included), or null.
document_source* source_of(const QObject* control);
// The document of the nearest holder of `control`, or null.
sett* document_of(const QObject* control);
// The label that shows a control's caption, as its holder finds it (the "l" companion without a holder).
QLabel* caption_label_of(QWidget* control);
// The "l" companion of a control among the components of its owner, or null.
QLabel* companion_caption_label(QWidget& control);
