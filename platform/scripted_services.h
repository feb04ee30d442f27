// Services for tests: answers are scripted in advance, and every message box, file dialog and pop-up
// menu is recorded with its texts. Install with scripted_services::install(); the real dialogs come back
// when the returned guard goes.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/services.h"

namespace platform {

class scripted_services : public ui_services {
public:
    // Queued answers, taken in order by kind. With none queued: a message box answers modal_ok for OK
    // alone and modal_cancel otherwise (modal_no for Yes/No), a file dialog is cancelled, a menu dismissed;
    // each such call is counted as unscripted.
    void answer_message(int modal_result) { messages_.push_back(modal_result); }
    void answer_file(const QString& file_name, int filter_index = 0);   // 0: keep the request's index
    void cancel_file() { files_.push_back({}); }
    void answer_menu(int index) { menus_.push_back(index); }

    std::vector<message_request> message_log;
    std::vector<file_request> file_log;
    std::vector<menu_request> menu_log;
    int unscripted = 0;

    int message_box(const message_request& request) override;
    file_answer file_dialog(const file_request& request) override;
    int popup_menu(const menu_request& request) override;

    // Makes a scripted set the services in force; the previous services return when the guard goes.
    class installation {
    public:
        installation();
        ~installation();
        installation(const installation&) = delete;
        installation& operator=(const installation&) = delete;
        scripted_services& operator*() const { return *script_; }
        scripted_services* operator->() const { return script_; }

    private:
        scripted_services* script_;
        std::unique_ptr<ui_services> previous_;
    };

private:
    struct file_script {
        bool accepted = false;
        QString file_name;
        int filter_index = 0;
    };
    std::deque<int> messages_;
    std::deque<file_script> files_;
    std::deque<int> menus_;
};

}  // namespace platform
