/*
 * One flag shared by all documents admits a single operation at a time.
 */
#include "model/document/operation_scope.h"

#include <utility>

#include "model/document/sett_qr7.h"

namespace {

bool operation_running = false;

}  // namespace

operation_scope::operation_scope(sett_qr7& document, kind what)
    : previous_(current_document), entered_(!operation_running)
{
    if (!entered_) return;
    operation_running = true;
    current_document = &document;
    if (what == action) known_ = std::exchange(document.known_, {});
}

operation_scope::~operation_scope()
{
    // A refused scope must leave the flag and pointer alone, since the outer operation still uses
    // them.
    if (!entered_) return;
    current_document = previous_;
    operation_running = false;
}
