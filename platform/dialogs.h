// Message boxes, file dialogs and pop-up menus, all through the replaceable services (services.h).
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/services.h"

namespace platform {

// A plain message with OK; caption = the application title.
void show_message(const QString& text);
// The question box: Yes, No and Cancel with the warning icon; caption = the application title. Answers
// modal_yes, modal_no or modal_cancel.
int ask_yes_no_cancel(const QString& text);
// Any message box; the caption is the application title.
int message_box(const QString& text, message_buttons buttons, message_icon icon);

// The class library's filter string ("description|pattern|description|pattern", patterns separated by
// ";") as Qt name filters: "description (pattern pattern)"; a description that already ends with its
// patterns in parentheses is kept as it is.
QStringList to_qt_name_filters(const QString& filter);

// A file dialog component (open or save), remembered between runs like the class library's.
class file_dialog : public QObject {
    Q_OBJECT
public:
    explicit file_dialog(QObject* parent = nullptr);

    bool save = false;              // a Save dialog
    QString title;
    QString filter;                 // "description|pattern|..."
    int filter_index = 1;           // 1-based; updated by execute
    QString default_ext;            // without the dot; appended when the chosen name has no extension
    QString initial_dir;
    QString file_name;              // the chosen full path after execute
    bool overwrite_prompt = false;  // a Save dialog asks before replacing an existing file

    // Runs the dialog; false when cancelled.
    bool execute();
};

// A pop-up menu built at run time: items added one by one, each with its click handler.
class popup_menu : public QObject {
    Q_OBJECT
public:
    using click_handler = std::function<void(popup_menu& menu, int index)>;
    explicit popup_menu(QObject* parent = nullptr);

    // Adds an item named `name` with the caption; its handler runs when the item is chosen.
    int add_item(const QString& name, const QString& caption, click_handler on_click);
    void clear();
    int item_count() const { return static_cast<int>(items_.size()); }
    QString item_name(int index) const { return items_.at(static_cast<std::size_t>(index)).name; }
    QString item_caption(int index) const { return items_.at(static_cast<std::size_t>(index)).caption; }

    // Shows the menu at a screen position and waits until it closes; the chosen item's handler has run
    // when this returns. Returns the chosen index or -1.
    int popup(QPoint screen_position);

private:
    struct item {
        QString name;
        QString caption;
        click_handler on_click;
    };
    std::vector<item> items_;
};

}  // namespace platform
