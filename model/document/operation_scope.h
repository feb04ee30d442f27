// One document operation at a time. The model is not re-entrant: a message box may run a nested event
// loop, and an operation that arrives from it while another is running is refused. The current document
// pointer names the served document for the operation and is put back when the operation ends.
//
// An operation is an action unless it says that it is a query: an action may change the trees and the
// stored settings, so what the document knew of them (known_state) holds no longer once an action has
// begun. The action takes it as it begins and may hand it on, as arguments, to the work that it spares.
#pragma once

class sett_qr7;
class tree_context;

// What the document knows of its stored settings that spares an edit some work. Each fact holds from
// the moment that establishes it until the next action begins, or until the settings are read or
// replaced as a whole.
struct known_state {
    // The settings image holds what writing the whole trees would put there: established by the root's
    // refresh after an edit walk. The refresh after an edit that changed one leaf alone may then write
    // only that leaf's group.
    bool image_follows_tree = false;
    // The media block holds what the undo ring stored last, which is its entry in use: established by a
    // snapshot. The snapshot after an edit may then share that block instead of looking at its 64 KB.
    bool media_as_stored = false;
};

class operation_scope {
public:
    enum kind : bool { action, query };

    explicit operation_scope(sett_qr7& document, kind what = action);
    ~operation_scope();
    operation_scope(const operation_scope&) = delete;
    operation_scope& operator=(const operation_scope&) = delete;

    // True when another operation is running: the caller answers 0 and does nothing.
    bool refused() const { return !entered_; }
    // What the document knew as this action began (nothing for a query or a refused operation).
    const known_state& known() const { return known_; }

private:
    tree_context* previous_;
    known_state known_;
    bool entered_;
};
