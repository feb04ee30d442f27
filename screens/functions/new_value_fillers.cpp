#include "screens/functions/new_value_fillers.h"

#include <QLabel>

#include "model/sett.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "shell/binding/control_looks.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

QString text(std::string_view bytes)
{
    return platform::from_model_text(bytes);
}

// The hint (shown when not empty), then the caption and flags: the item is current afterwards.
item_query ask(sett& model, QWidget& control)
{
    item_query item = ask_item(model, names::item_id_of(control.objectName().toStdString()));
    platform::set_hint(&control, text(item.hint));
    return item;
}

void draw_label(QLabel* label, bool enabled, std::string_view caption)
{
    if (!label)
        return;
    label->setEnabled(enabled);
    draw_device_text(0, {}, label);
    draw_device_text(1, caption, label);
}

}  // namespace

void show_new_value_edit(sett& model, QWidget& box, QLabel* caption, QLabel* unit)
{
    // Disabling a focused box moves the focus on; that is no Exit of the user's.
    const platform::exit_events_pause filling;
    const item_query item = ask(model, box);
    const bool shown = item.flags & item_shown;
    for (QWidget* control : {&box, static_cast<QWidget*>(caption), static_cast<QWidget*>(unit)})
        if (control)
            control->setVisible(shown);
    if (!shown) {
        // The pieces of the caption and unit texts are labels of their own: they go with their labels.
        draw_device_text(0, {}, caption);
        draw_device_text(0, {}, unit);
        return;
    }
    const bool editable = (item.flags & item_enabled) && (item.flags & item_editable);
    box.setEnabled(editable);
    set_field_colour(&box, editable);
    draw_label(caption, editable, item.caption);
    const QString value = text(model.get_edit_text());
    if (auto* edit = qobject_cast<platform::edit_box*>(&box))
        edit->setText(value);
    else if (auto* memo = qobject_cast<platform::memo*>(&box))
        memo->set_text(value);
    if (unit) {
        std::string unit_text;
        model.get_unit_text(unit_text);
        draw_label(unit, editable, unit_text);
    }
}

void show_new_value_radiogroup(sett& model, platform::radio_group& group)
{
    const item_query item = ask(model, group);
    group.setTitle(text(item.caption));
    std::uint8_t index = 255;
    const string_list options = model.get_option_list(index);
    QStringList items;
    for (const std::string& option : options)
        items.push_back(text(option));
    // The radio buttons fire only on the user's clicks: filling the group sends nothing.
    group.set_items(items);
    group.set_item_index(index < options.size() ? int(index) : -1);
}
