#include "shell/binding/document_source.h"

#include <QObject>

sett* document_of(const QObject* control)
{
    for (auto* object = const_cast<QObject*>(control); object; object = object->parent())
        if (auto* source = dynamic_cast<document_source*>(object))
            return source->bound_document();
    return nullptr;
}
