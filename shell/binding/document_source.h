// The document a bound control talks to: that of the nearest frame, dialog or document window that
// holds the control. Its component name carries the item id, so a control needs nothing else.
#pragma once

class QObject;
class sett;

class document_source {
public:
    virtual sett* bound_document() = 0;

protected:
    ~document_source() = default;
};

// The document of the nearest holder of `control` (itself included), or null.
sett* document_of(const QObject* control);
