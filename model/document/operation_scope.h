// One document operation at a time. The model is not re-entrant: a message box may run a nested event
// loop, and an operation that arrives from it while another is running is refused. The current document
// pointer names the served document for the operation and is put back when the operation ends.
#pragma once

class sett_qr7;

class operation_scope {
public:
    explicit operation_scope(sett_qr7& document);
    ~operation_scope();
    operation_scope(const operation_scope&) = delete;
    operation_scope& operator=(const operation_scope&) = delete;

    // True when another operation is running: the caller answers 0 and does nothing.
    bool refused() const { return !entered_; }

private:
    sett_qr7* previous_;
    bool entered_;
};

// Names the document for a read-only query that may reach parameter code (screen sections, toolbar
// state); such a query needs no exclusion, even inside another operation, and puts the pointer back.
class serving_scope {
public:
    explicit serving_scope(sett_qr7& document);
    ~serving_scope();
    serving_scope(const serving_scope&) = delete;
    serving_scope& operator=(const serving_scope&) = delete;

private:
    sett_qr7* previous_;
};
