#include "model/document/operation_scope.h"

#include "model/tree/context.h"

namespace {

bool operation_running = false;

}  // namespace

operation_scope::operation_scope(tree_context& document) : previous_(current_document), entered_(!operation_running)
{
    if (!entered_) return;
    operation_running = true;
    current_document = &document;
}

operation_scope::~operation_scope()
{
    if (!entered_) return;
    current_document = previous_;
    operation_running = false;
}
