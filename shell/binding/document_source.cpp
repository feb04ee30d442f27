#include "shell/binding/document_source.h"

#include <QLabel>

#include "platform/components.h"
#include "shell/binding/component_names.h"

QLabel* document_source::caption_label_of(QWidget& control)
{
    return companion_caption_label(control);
}

document_source* source_of(const QObject* control)
{
    for (auto* object = const_cast<QObject*>(control); object; object = object->parent())
        if (auto* source = dynamic_cast<document_source*>(object))
            return source;
    return nullptr;
}

sett* document_of(const QObject* control)
{
    document_source* source = source_of(control);
    return source ? source->bound_document() : nullptr;
}

QLabel* caption_label_of(QWidget* control)
{
    document_source* source = source_of(control);
    return source ? source->caption_label_of(*control) : companion_caption_label(*control);
}

QLabel* companion_caption_label(QWidget& control)
{
    return platform::find_component_as<QLabel>(
        platform::owner_of(&control), QString::fromStdString(names::companion(control.objectName().toStdString(), 'l')));
}
