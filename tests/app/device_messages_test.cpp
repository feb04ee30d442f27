// The model's device messages become message boxes of the program.
#include <gtest/gtest.h>

#include "model/message_presenter.h"
#include "model/sett.h"
#include "platform/scripted_services.h"
#include "app/device_messages.h"
#include "tests/platform/qt_test_app.h"

using namespace platform;

namespace {

TEST(DeviceMessages, TheDeviceMessageBoxConvertsTheModelTextAndHasNoCaption)
{
    test_app();
    const scripted_services::installation script;
    install_device_message_presenter();
    select_device_language(0);   // Polish: code page 1250
    script->answer_message(modal_yes);
    EXPECT_TRUE(present_message("Usun\xB9\xE6 warto\x9C\xE6?", message_yes_no));
    EXPECT_TRUE(present_message("Za du\xBFo.", message_ok));
    ASSERT_EQ(script->message_log.size(), 2u);
    EXPECT_EQ(script->message_log[0].text, QString::fromUtf8("Usunąć wartość?"));
    EXPECT_EQ(script->message_log[0].caption, "");
    EXPECT_EQ(script->message_log[0].buttons, message_buttons::yes_no);
    EXPECT_EQ(script->message_log[0].source, message_source::device);
    EXPECT_EQ(script->message_log[1].buttons, message_buttons::ok);
    set_message_presenter(nullptr);
    select_device_language(1);
}

}  // namespace
