// One document operation at a time. The model is not re-entrant: a message box may run a nested event
// loop, and an operation that arrives from it while another is running is refused. The current document
// pointer names the served document for the operation and is put back when the operation ends.
#pragma once

class tree_context;

class operation_scope {
public:
    explicit operation_scope(tree_context& document);
    ~operation_scope();
    operation_scope(const operation_scope&) = delete;
    operation_scope& operator=(const operation_scope&) = delete;

    // True when another operation is running: the caller answers 0 and does nothing.
    bool refused() const { return !entered_; }

private:
    tree_context* previous_;
    bool entered_;
};
