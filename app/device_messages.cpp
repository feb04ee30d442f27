/*
 * Routes the model's message callback to the platform's message box and turns the answer into a
 * bool.
 */
#include "app/device_messages.h"

#include "model/sett.h"
#include "platform/services.h"
#include "platform/text_codes.h"

void install_device_message_presenter()
{
    set_message_presenter([](const std::string& text, int kind) {
        platform::message_request request;
        request.text = platform::from_model_text(text);
        // Any kind other than message_yes_no gets a single OK button.
        request.buttons = kind == message_yes_no ? platform::message_buttons::yes_no : platform::message_buttons::ok;
        request.source = platform::message_source::device;
        const int answer = platform::services().message_box(request);
        // Yes and OK both count as agreement; No gives false.
        return answer == platform::modal_ok || answer == platform::modal_yes;
    });
}
