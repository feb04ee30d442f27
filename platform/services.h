// The user-interface services that ask the user something: message boxes, file dialogs and pop-up menus
// (the model's device message box comes through the message box too). All of them go through one
// replaceable set, so that tests script the answers and see every text and caption.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The class library's modal results, also the answers of message boxes.
enum modal_result : int {
    modal_none = 0,
    modal_ok = 1,
    modal_cancel = 2,
    modal_abort = 3,
    modal_retry = 4,
    modal_ignore = 5,
    modal_yes = 6,
    modal_no = 7,
};

enum class message_buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class message_icon { none, information, warning, error, question };
// Who asks: the program itself or the settings model (the device message box).
enum class message_source { program, device };

struct message_request {
    QString text;
    QString caption;
    message_buttons buttons = message_buttons::ok;
    message_icon icon = message_icon::none;
    message_source source = message_source::program;
};

struct file_request {
    bool save = false;
    QString title;
    QString filter;          // the class library's form: "description|pattern|description|pattern"
    int filter_index = 1;    // 1-based
    QString default_ext;     // without the dot
    QString initial_dir;
    QString file_name;
    bool overwrite_prompt = false;
};

struct file_answer {
    bool accepted = false;
    QString file_name;      // full path
    int filter_index = 1;   // 1-based, the filter in force when the dialog closed
};

struct menu_request {
    QStringList items;      // captions in order
    QPoint position;        // screen coordinates
};

class ui_services {
public:
    virtual ~ui_services() = default;
    // Answers with a modal result: modal_ok, modal_cancel, modal_yes or modal_no.
    virtual int message_box(const message_request& request) = 0;
    virtual file_answer file_dialog(const file_request& request) = 0;
    // The index of the chosen item, or -1 when the menu was dismissed.
    virtual int popup_menu(const menu_request& request) = 0;
};

// The services in force: the real dialogs unless replaced.
ui_services& services();
// Replaces the services; null restores the real dialogs. Returns the previous replacement, if any.
std::unique_ptr<ui_services> set_services(std::unique_ptr<ui_services> replacement);

// The real dialogs on Qt.
std::unique_ptr<ui_services> make_qt_services();

}  // namespace platform
