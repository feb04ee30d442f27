#include "platform/scripted_services.h"

namespace platform {

void scripted_services::answer_file(const QString& file_name, int filter_index)
{
    files_.push_back({true, file_name, filter_index});
}

int scripted_services::message_box(const message_request& request)
{
    message_log.push_back(request);
    if (!messages_.empty()) {
        const int answer = messages_.front();
        messages_.pop_front();
        return answer;
    }
    ++unscripted;
    switch (request.buttons) {
    case message_buttons::ok: return modal_ok;
    case message_buttons::yes_no: return modal_no;
    default: return modal_cancel;
    }
}

file_answer scripted_services::file_dialog(const file_request& request)
{
    file_log.push_back(request);
    file_answer answer;
    answer.filter_index = request.filter_index;
    if (files_.empty()) {
        ++unscripted;
        return answer;
    }
    const file_script script = files_.front();
    files_.pop_front();
    answer.accepted = script.accepted;
    answer.file_name = script.file_name;
    if (script.filter_index > 0) answer.filter_index = script.filter_index;
    return answer;
}

int scripted_services::popup_menu(const menu_request& request)
{
    menu_log.push_back(request);
    if (menus_.empty()) {
        ++unscripted;
        return -1;
    }
    const int answer = menus_.front();
    menus_.pop_front();
    return answer;
}

scripted_services::installation::installation()
{
    auto script = std::make_unique<scripted_services>();
    script_ = script.get();
    previous_ = set_services(std::move(script));
}

scripted_services::installation::~installation()
{
    set_services(std::move(previous_));
}

}  // namespace platform
