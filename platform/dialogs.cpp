#include "platform/dialogs.h"

#include "platform/application.h"

namespace platform {

int message_box(const QString& text, message_buttons buttons, message_icon icon)
{
    message_request request;
    request.text = text;
    request.caption = application_title();
    request.buttons = buttons;
    request.icon = icon;
    return services().message_box(request);
}

void show_message(const QString& text)
{
    message_box(text, message_buttons::ok, message_icon::none);
}

int ask_yes_no_cancel(const QString& text)
{
    return message_box(text, message_buttons::yes_no_cancel, message_icon::warning);
}

QStringList to_qt_name_filters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(u';', u' ');
        if (description.trimmed().endsWith(QStringLiteral("(") + patterns + QStringLiteral(")")))
            result << description;
        else
            result << description + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return result;
}

file_dialog::file_dialog(QObject* parent) : QObject(parent) {}

bool file_dialog::execute()
{
    file_request request;
    request.save = save;
    request.title = title;
    request.filter = filter;
    request.filter_index = filter_index;
    request.default_ext = default_ext;
    request.initial_dir = initial_dir;
    request.file_name = file_name;
    request.overwrite_prompt = overwrite_prompt;
    const file_answer answer = services().file_dialog(request);
    if (!answer.accepted) return false;
    file_name = answer.file_name;
    filter_index = answer.filter_index;
    // The default extension goes onto a name that has none (a dot after the last separator).
    const qsizetype separator = std::max(file_name.lastIndexOf(u'/'), file_name.lastIndexOf(u'\\'));
    if (!default_ext.isEmpty() && file_name.lastIndexOf(u'.') <= separator) file_name += u'.' + default_ext;
    return true;
}

popup_menu::popup_menu(QObject* parent) : QObject(parent) {}

int popup_menu::add_item(const QString& name, const QString& caption, click_handler on_click)
{
    items_.push_back({name, caption, std::move(on_click)});
    return static_cast<int>(items_.size()) - 1;
}

void popup_menu::clear()
{
    items_.clear();
}

int popup_menu::popup(QPoint screen_position)
{
    menu_request request;
    for (const item& i : items_) request.items << i.caption;
    request.position = screen_position;
    const int chosen = services().popup_menu(request);
    if (chosen < 0 || chosen >= item_count()) return -1;
    if (click_handler handler = items_[static_cast<std::size_t>(chosen)].on_click)
        run_guarded([&] { handler(*this, chosen); });
    process_messages();
    return chosen;
}

}  // namespace platform
