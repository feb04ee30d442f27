#include "shell/binding/document_source.h"

#include <QLabel>

#include "platform/components.h"
#include "shell/binding/component_names.h"
#include "shell/binding/fillers.h"

QLabel* document_source::caption_label_of(QWidget& control)
{
    return companion_caption_label(control);
}

void document_source::fill_text(QWidget& control)
{
    show_param_text(&control);
}

void document_source::fill_link(QLabel& link)
{
    show_param_link(&link);
}

void document_source::fill_check_box(QWidget& box)
{
    show_param_checkbox(&box);
}

void document_source::fill_combo(QWidget& combo)
{
    show_param_combo(&combo);
}

void document_source::fill_radio_set(QWidget& group)
{
    show_param_radioset(&group);
}

void document_source::fill_check_set(QWidget& group)
{
    show_param_checkset(&group);
}

void document_source::fill_edit(QWidget& box)
{
    show_param_edit(&box);
}

void document_source::fill_picture(QWidget& picture)
{
    show_param_image(&picture);
}

void document_source::fill_button(QWidget& button)
{
    show_param_button(&button);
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
