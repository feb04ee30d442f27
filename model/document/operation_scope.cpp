#include "model/document/operation_scope.h"

#include "model/document/current_document.h"

namespace {

bool operation_running = false;

}  // namespace

operation_scope::operation_scope(sett_qr7& document) : previous_(current_document), entered_(!operation_running)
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

serving_scope::serving_scope(sett_qr7& document) : previous_(current_document) { current_document = &document; }

serving_scope::~serving_scope() { current_document = previous_; }
