#include "shell/binding/fillers.h"

#include "model/sett.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "shell/binding/control_looks.h"
#include "shell/binding/document_source.h"
#include "shell/binding/component_names.h"

namespace {

QString text(std::string_view bytes)
{
    return platform::from_model_text(bytes);
}

// What every filler asks first (ask_item): the item's hint, shown when not empty, then its caption and
// flags; the item is the document's current item afterwards. Without a document nothing is asked.
struct bound_item : item_query {
    sett* document = nullptr;

    bool shown() const { return flags & item_shown; }
    bool enabled() const { return flags & item_enabled; }
};

bound_item ask_bound_item(QWidget* control)
{
    bound_item item;
    item.document = document_of(control);
    if (!item.document)
        return item;
    static_cast<item_query&>(item) = ask_item(*item.document, names::item_id_of(control->objectName().toStdString()));
    platform::set_hint(control, text(item.hint));
    return item;
}

template <class T>
T* companion_of(QWidget* control, char letter)
{
    return platform::find_component_as<T>(platform::owner_of(control),
                                           QString::fromStdString(names::companion(control->objectName().toStdString(), letter)));
}

void show(QWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// The option texts of a combo box: the first raised square and cube as plain digits.
QString option_text(std::string option)
{
    if (auto at = option.find('\x17'); at != std::string::npos)
        option[at] = '2';
    if (auto at = option.find('\x18'); at != std::string::npos)
        option[at] = '3';
    return text(option);
}

void show_param_set(QWidget* group)
{
    bound_item item = ask_bound_item(group);
    if (!item.document)
        return;
    if (auto* box = qobject_cast<QGroupBox*>(group))
        box->setTitle(text(item.caption));
    group->setVisible(item.shown());
    if (!item.shown())
        return;
    group->setEnabled(item.enabled());
    std::uint8_t index = 255;
    string_list options = item.document->get_option_list(index);
    const QObject* owner = platform::owner_of(group);
    const std::string group_name = group->objectName().toStdString();
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* member = platform::find_component_as<QAbstractButton>(
            owner, QString::fromStdString(names::member(group_name, int(i))));
        if (!member)
            continue;
        // The members fire only on the user's clicks, so setting them here sends nothing.
        std::string caption = options[i];
        bool available = item.enabled();
        if (!caption.empty() && caption[0] == '~') {
            available = false;
            caption.erase(0, 1);
        }
        member->setVisible(true);
        member->setEnabled(available);
        member->setText(text(caption));
        platform::set_hint(member, text(item.hint));
        if (auto* radio = qobject_cast<platform::radio_button*>(member))
            radio->set_checked(i == index);
        else
            member->setChecked(i == index);
    }
}

}  // namespace

void show_param_text(QWidget* control)
{
    bound_item item = ask_bound_item(control);
    if (!item.document)
        return;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Shown first: the pieces of the text take the label's visibility when they are made.
        control->setVisible(item.shown());
        redraw_device_text(item.caption, label);
    } else if (auto* memo = qobject_cast<platform::memo*>(control)) {
        memo->set_text(text(item.caption));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text(item.caption));
    }
    control->setVisible(item.shown());
}

void show_param_link(QLabel* plain_link)
{
    auto* link = qobject_cast<platform::label*>(plain_link);
    bound_item item = ask_bound_item(plain_link);
    if (!item.document || !link)
        return;
    link->setVisible(item.shown());
    if (item.shown())
        set_link_active(link, item.enabled());
    redraw_device_text(item.caption, link);
}

void show_param_checkbox(QWidget* check_box)
{
    bound_item item = ask_bound_item(check_box);
    if (!item.document)
        return;
    auto* box = qobject_cast<QAbstractButton*>(check_box);
    if (box)
        box->setText(text(item.caption));
    check_box->setVisible(item.shown());
    if (item.shown()) {
        check_box->setEnabled(item.enabled());
        if (box)
            box->setChecked(item.flags & item_checked);
    }
}

void show_param_combo(QWidget* combo_box)
{
    bound_item item = ask_bound_item(combo_box);
    if (!item.document)
        return;
    QLabel* label = caption_label_of(combo_box);
    show(combo_box, item.shown());
    show(label, item.shown());
    if (!item.shown())
        return;
    combo_box->setEnabled(item.enabled());
    set_field_colour(combo_box, item.enabled());
    if (label) {
        label->setEnabled(combo_box->isEnabled());
        if (auto* caption = qobject_cast<platform::label*>(label))
            caption->set_caption(text(item.caption));
        else
            label->setText(text(item.caption));
    }
    std::uint8_t index = 255;
    string_list options = item.document->get_option_list(index);
    if (auto* combo = qobject_cast<platform::combo_box*>(combo_box)) {
        QStringList items;
        for (auto& option : options)
            items.push_back(option_text(option));
        combo->set_items(items);
        combo->set_item_index(index < options.size() ? int(index) : -1);
    }
}

void show_param_radioset(QWidget* group)
{
    show_param_set(group);
}

void show_param_checkset(QWidget* group)
{
    show_param_set(group);
}

void show_param_edit(QWidget* edit_box)
{
    // Disabling a focused box moves the focus on; that is no Exit of the user's.
    const platform::exit_events_pause filling;
    bound_item item = ask_bound_item(edit_box);
    if (!item.document)
        return;
    QLabel* label = caption_label_of(edit_box);
    auto* unit = companion_of<QLabel>(edit_box, 'u');
    show(edit_box, item.shown());
    show(label, item.shown());
    show(unit, item.shown());
    if (!item.shown()) {
        // The pieces of the caption and unit texts are labels of their own: they go with their labels.
        draw_device_text(0, {}, label);
        draw_device_text(0, {}, unit);
        return;
    }
    set_field_colour(edit_box, item.enabled());
    edit_box->setEnabled(item.enabled() && (item.flags & item_editable));
    if (label) {
        label->setEnabled(item.enabled());
        redraw_device_text(item.caption, label);
    }
    if (unit)
        unit->setEnabled(item.enabled());
    std::string value = item.document->get_edit_text();
    if (auto* edit = qobject_cast<QLineEdit*>(edit_box))
        edit->setText(text(value));
    else if (auto* memo = qobject_cast<platform::memo*>(edit_box))
        memo->set_text(text(value));
    if (unit) {
        std::string unit_text;
        item.document->get_unit_text(unit_text);
        redraw_device_text(unit_text, unit);
    }
}

void show_param_image(QWidget* picture)
{
    bound_item item = ask_bound_item(picture);
    if (!item.document)
        return;
    picture->setVisible(item.shown());
    if (item.shown())
        show_lcd_picture(picture, item.document->get_lcd_picture());
}

void show_param_button(QWidget* button)
{
    bound_item item = ask_bound_item(button);
    if (!item.document)
        return;
    if (auto* push = qobject_cast<QAbstractButton*>(button))
        push->setText(text(item.caption));
    button->setVisible(item.shown());
    if (item.shown())
        button->setEnabled(item.enabled());
}

void show_param_grid(QWidget* grid)
{
    bound_item item = ask_bound_item(grid);
    if (item.document)
        grid->setVisible(item.shown());
}
