// The RS-485 port, the Ethernet port and the text messages, driven through sett as the screens drive them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/communication/ethernet_port.h"
#include "model/communication/rs485_port.h"
#include "model/communication/text_messages.h"
#include "model/document/sett_qr7.h"
#include "model/sett_fields_functions.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/image_bytes.h"
#include "tests/model/shown_item.h"
#include "tests/model/steam_application.h"

namespace {

constexpr std::size_t rs485_offset = 10828;
constexpr std::size_t ethernet_offset = 10838;
constexpr std::size_t text_messages_offset = 10862;

// Section 54: the RS-485 port's children are fields 16 to 22, the Ethernet port's 32 to 37.
namespace of = other_settings_field;
constexpr std::uint32_t port_item(int field) { return item_id{54, 0, 0, std::uint8_t(field)}; }
// Section 49.
namespace mf = text_message_field;
constexpr std::uint32_t message_item(int field, int instance = 0) { return item_id{49, 0, std::uint8_t(instance), std::uint8_t(field)}; }

struct CommunicationTest : ::testing::Test {
    capturing_presenter presenter;
    std::unique_ptr<sett> s = new_settings(settings_type_metric);

    sett_qr7& doc() { return *static_cast<sett_qr7*>(s.get()); }
    CommunicationTest() { open_image(); }
    // The trees read from the image as from a new file: the editor with nothing to undo.
    void open_image()
    {
        doc().read_trees();
        doc().reset_undo();
        doc().start_editor();
    }
    shown_item show(std::uint32_t item) { return show_item(*s, item); }
    bool enabled(std::uint32_t item) { return show(item).flags & item_enabled; }
    int choose(std::uint32_t item, int index) { return s->choose_option(item, std::uint8_t(index)); }
    int type(std::uint32_t item, const std::string& text) { return s->set_item_text(item, text, 0, 0); }
    std::string report() { return s->export_text(); }
    bool reported(const std::string& line) { return report().find("    " + line + "\r\n") != std::string::npos; }

    void use_gsm() { ASSERT_EQ(choose(port_item(of::protocol), protocol_gsm), answer_items_changed); }
    std::string number(int slot) { return show(message_item(mf::phone_number, slot + 1)).text; }
};

TEST_F(CommunicationTest, ProtocolDecidesTheLinesOfThePortAndTheBaudRates)
{
    struct line_case {
        std::uint8_t protocol;
        bool crc7, max_delay, baud;
        std::size_t baud_rates;
    };
    const line_case cases[] = {
        {protocol_ascii, true, true, true, 8},
        {protocol_modbus_rtu, false, false, true, 7},
        {protocol_gsm, false, false, false, 7},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(int{c.protocol});
        choose(port_item(of::protocol), c.protocol);
        EXPECT_EQ(enabled(port_item(of::crc7)), c.crc7);
        EXPECT_EQ(enabled(port_item(of::max_delay)), c.max_delay);
        EXPECT_EQ(enabled(port_item(of::baud_rate)), c.baud);
        EXPECT_TRUE(enabled(port_item(of::protocol)));
        const shown_item baud = show(port_item(of::baud_rate));
        ASSERT_EQ(baud.options.size(), c.baud_rates);
        EXPECT_EQ(baud.options.front(), "2400");   // lists start at 2400
        EXPECT_EQ(baud.options.back(), c.baud_rates == 8 ? "230400" : "115200");
        // Text messages go through the port only with GSM.
        std::uint8_t mode = 0;
        EXPECT_EQ(s->get_navigation_state(mode)[go_to_group_command(group_text_messages)] == button_disabled, c.protocol != protocol_gsm);
    }
}

TEST_F(CommunicationTest, LeavingAsciiTakesTheBaudRateDownFrom230400)
{
    ASSERT_EQ(choose(port_item(of::baud_rate), 7), answer_value_changed);   // the last entry of the list
    EXPECT_EQ(doc().image[rs485_offset + 5], 1);                         // option 1: 230400
    choose(port_item(of::protocol), protocol_modbus_rtu);
    EXPECT_EQ(doc().image[rs485_offset + 5], 0);   // 115200
    EXPECT_EQ(show(port_item(of::baud_rate)).options[show(port_item(of::baud_rate)).chosen], "115200");
    EXPECT_TRUE(presenter.texts.empty());
    // Undo brings both back.
    s->run_command(command_undo);
    EXPECT_EQ(doc().image[rs485_offset], protocol_ascii);
    EXPECT_EQ(doc().image[rs485_offset + 5], 1);
}

TEST_F(CommunicationTest, IpAddressEntry)
{
    struct ip_case {
        const char* typed;
        const char* stored;   // null: refused with "Bad format"
    };
    const ip_case cases[] = {
        {"192.168.1.10", "192.168.1.10"}, {"10..0.1", "10.0.0.1"}, {"0.0.0.", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"}, {"192.168.1", nullptr}, {"192.168.1.10.5", nullptr},
        {"256.1.1.1", nullptr}, {"192.168.1.x", nullptr}, {"", nullptr}, {" 1.2.3.4", nullptr},
        {"1.2.3.0004", "1.2.3.4"},
    };
    for (const ip_case& c : cases) {
        SCOPED_TRACE(c.typed);
        presenter.texts.clear();
        type(port_item(of::ip), "1.0.0.1");
        const int answer = type(port_item(of::ip), c.typed);
        if (c.stored) {
            EXPECT_TRUE(presenter.texts.empty());
            EXPECT_EQ(show(port_item(of::ip)).text, c.stored);
            EXPECT_EQ(answer, std::string(c.stored) == "1.0.0.1" ? answer_nothing : answer_value_changed);
        } else {
            EXPECT_EQ(presenter.texts, std::vector<std::string>{"Bad format"});
            EXPECT_EQ(answer, answer_nothing);
            EXPECT_EQ(show(port_item(of::ip)).text, "1.0.0.1");
        }
    }
    type(port_item(of::mask), "255.255.0.0");
    EXPECT_EQ(image_at(doc(), ethernet_offset + 8, 4), (image_bytes{255, 255, 0, 0}));
    EXPECT_TRUE(reported("Mask -> 255.255.0.0"));
}

TEST_F(CommunicationTest, WebsitePasswordButtonAndItsStore)
{
    EXPECT_EQ(show(port_item(of::website_password)).caption, "Password");
    EXPECT_TRUE(reported("Password"));
    // What the name and password pop-up stores: three bytes, least significant first, at once in the image.
    {
        const serving_scope serving(doc());
        doc().groups.ethernet->set_website_password(1234567);
    }
    EXPECT_EQ(image_at(doc(), ethernet_offset + 21, 3), (image_bytes{0x87, 0xD6, 0x12}));
    EXPECT_EQ(doc().groups.ethernet->website_password(), 1234567u);
}

TEST_F(CommunicationTest, PinIsFourDigitsAndNeverShown)
{
    use_gsm();
    EXPECT_FALSE(show(message_item(mf::pin_check)).flags & item_checked);
    EXPECT_FALSE(enabled(message_item(mf::pin)));
    EXPECT_EQ(show(message_item(mf::pin)).text, "");
    EXPECT_EQ(s->press_item(message_item(mf::pin_check)), answer_items_changed);
    EXPECT_TRUE(show(message_item(mf::pin_check)).flags & item_checked);
    EXPECT_TRUE(enabled(message_item(mf::pin)));

    struct pin_case {
        const char* typed;
        float stored;   // < 0: refused
    };
    const pin_case cases[] = {{"0123", 123.0f}, {"9999", 9999.0f}, {"123", -1}, {"12a4", -1}, {"12345", -1}, {"+123", -1}};
    for (const pin_case& c : cases) {
        SCOPED_TRACE(c.typed);
        presenter.texts.clear();
        type(message_item(mf::pin), "4321");
        const int answer = type(message_item(mf::pin), c.typed);
        float stored;
        std::memcpy(&stored, doc().image.data() + text_messages_offset, sizeof stored);
        if (c.stored >= 0) {
            EXPECT_EQ(answer, answer_value_changed);
            EXPECT_EQ(stored, c.stored);
        } else {
            EXPECT_EQ(answer, answer_nothing);
            EXPECT_EQ(presenter.texts, std::vector<std::string>{"The PIN number must contain 4 digits."});
            EXPECT_EQ(stored, 4321.0f);
        }
        EXPECT_EQ(show(message_item(mf::pin)).text, "****");
    }
    EXPECT_EQ(doc().image[text_messages_offset + 4], 1);   // a PIN is used
}

// The PIN box shows a mask; leaving it without typing (by Enter, then by Tab) sends the mask back, which is
// no edit: no message, and the PIN stays.
TEST_F(CommunicationTest, ThePinsMaskSentBackIsNoEdit)
{
    use_gsm();
    ASSERT_EQ(s->press_item(message_item(mf::pin_check)), answer_items_changed);
    ASSERT_EQ(type(message_item(mf::pin), "4321"), answer_value_changed);
    const std::string shown = show(message_item(mf::pin)).text;
    ASSERT_EQ(shown, "****");
    const byte_list saved = s->save_file();
    presenter.texts.clear();
    for (int leave = 0; leave < 2; ++leave) EXPECT_EQ(type(message_item(mf::pin), shown), answer_nothing);
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_EQ(s->save_file(), saved);
    float stored;
    std::memcpy(&stored, doc().image.data() + text_messages_offset, sizeof stored);
    EXPECT_EQ(stored, 4321.0f);
}

TEST_F(CommunicationTest, MobileNumbersFillTheFirstFreeSlotAndCloseUp)
{
    use_gsm();
    EXPECT_TRUE(enabled(message_item(mf::phone_number, 1)));
    EXPECT_FALSE(enabled(message_item(mf::phone_number, 2)));
    EXPECT_EQ(type(message_item(mf::phone_number, 2), "123"), answer_nothing);   // not the first free slot
    const char* numbers[] = {"+48111", "222", "333"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(type(message_item(mf::phone_number, k + 1), numbers[k]), answer_items_changed);
    EXPECT_EQ(doc().image[text_messages_offset + 5 + 170], 3);   // the count
    EXPECT_EQ(type(message_item(mf::phone_number, 2), "2222"), answer_value_changed);
    EXPECT_TRUE(reported("Mobile numbers -> +48111, 2222, 333"));

    // Refusals keep the number.
    struct refusal {
        const char* typed;
        const char* message;
    };
    const refusal refusals[] = {
        {"1234567890123456", "The number must not exceed 15 characters."},
        {"12+3", "The number may only contain digits and \"+\" at the beginning."},
        {"++1", "The number may only contain digits and \"+\" at the beginning."},
        {"12 3", "The number may only contain digits and \"+\" at the beginning."},
    };
    for (const refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        presenter.texts.clear();
        EXPECT_EQ(type(message_item(mf::phone_number, 2), r.typed), answer_nothing);
        EXPECT_EQ(presenter.texts, std::vector<std::string>{r.message});
        EXPECT_EQ(number(1), "2222");
    }
    EXPECT_EQ(type(message_item(mf::phone_number, 1), "+123456789012345"), answer_nothing);   // 16 characters
    EXPECT_EQ(type(message_item(mf::phone_number, 1), "+12345678901234"), answer_value_changed);

    // Clearing number 1 moves 2 and 3 up; the slot they leave is cleared.
    EXPECT_EQ(type(message_item(mf::phone_number, 1), ""), answer_items_changed);
    EXPECT_EQ(number(0), "2222");
    EXPECT_EQ(number(1), "333");
    EXPECT_EQ(number(2), "");
    EXPECT_EQ(image_at(doc(), text_messages_offset + 5 + 32, 16), image_bytes(16, 0));
    EXPECT_EQ(doc().image[text_messages_offset + 5 + 170], 2);
    EXPECT_EQ(type(message_item(mf::phone_number, 3), ""), answer_nothing);   // the free slot stays free
}

// The screen shows three slots; the device's menu reaches all ten.
TEST_F(CommunicationTest, ClearingAMiddleNumberOfFiveMovesTheRestUp)
{
    {
        const serving_scope serving(doc());
        auto& numbers = static_cast<Par_NrTel&>(*doc().settings_tree()->child(root_text_messages)->as_group()->child(1));
        for (int k = 0; k < 5; ++k) {
            const std::string text = std::to_string(k + 1) + "00";
            doc().presentation_kind = static_cast<std::uint8_t>(k);
            doc().entered_text = text.c_str();
            EXPECT_EQ(numbers.apply(), answer_items_changed);
        }
        doc().presentation_kind = 1;
        doc().entered_text = "";
        EXPECT_EQ(numbers.apply(), answer_items_changed);
        doc().entered_text = nullptr;
        EXPECT_EQ(numbers.count(), 4);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(numbers.number(k), std::to_string(k < 1 ? 1 : k + 2) + "00");
    }
}

TEST_F(CommunicationTest, ReportLinesFollowHowOftenItIsSent)
{
    use_gsm();
    struct sending_case {
        std::uint8_t send;
        bool week_day, day, hour;
    };
    const sending_case cases[] = {
        {send_on_request, false, false, false},
        {send_daily, false, false, true},
        {send_weekly, true, false, true},
        {send_monthly, false, true, true},
    };
    for (const sending_case& c : cases) {
        SCOPED_TRACE(int{c.send});
        choose(message_item(mf::report_sending), c.send);
        EXPECT_EQ(enabled(message_item(mf::report_weekday)), c.week_day);
        EXPECT_EQ(enabled(message_item(mf::report_day)), c.day);
        EXPECT_EQ(enabled(message_item(mf::report_hour)), c.hour);
    }
    EXPECT_EQ(choose(message_item(mf::report_sending), send_daily), answer_items_changed);   // the floor of the field
    EXPECT_EQ(show(message_item(mf::report_day)).options[show(message_item(mf::report_day)).chosen], "01");
    const shown_item week_day = show(message_item(mf::report_weekday));
    EXPECT_EQ(week_day.options.front(), "Monday");
    EXPECT_EQ(week_day.options.back(), "Sunday");
}

TEST_F(CommunicationTest, MessageOptionsAreTickedWhileYes)
{
    use_gsm();
    for (int field : {6, 7, 8}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(show(message_item(field)).flags & item_checked);
        EXPECT_EQ(s->press_item(message_item(field)), answer_value_changed);
        EXPECT_FALSE(show(message_item(field)).flags & item_checked);
        EXPECT_EQ(doc().image[text_messages_offset + 176 + std::size_t(field - 6)], 1);   // "No"
    }
    EXPECT_TRUE(reported("Header -> No"));
}

// Application A measures steam: the report lists its active values.
struct ReportListsTest : CommunicationTest {
    steam_application installation;
    ReportListsTest()
    {
        doc().image[application_offset(0)] = steam_application::steam_answer;
        installation.serve(doc());
        open_image();
    }
};

TEST_F(ReportListsTest, TheReportSendsTheValuesChosenInItsList)
{
    use_gsm();
    std::uint8_t flags = 0;
    s->query_item(message_item(mf::report_values), flags);
    EXPECT_EQ(s->get_grid_layout(), (byte_list{8, 2}));
    const std::uint32_t first_cell = item_id{49, 1, 1, mf::report_values};
    EXPECT_EQ(show(first_cell).caption, "A.P");
    EXPECT_EQ(s->click_item(first_cell, false), answer_value_changed);
    EXPECT_TRUE(show(first_cell).flags & item_highlighted);
    EXPECT_EQ(doc().image[text_messages_offset + 179], 1);   // the bit of value 0
    EXPECT_TRUE(reported("Process values to be sent -> A.P"));
    EXPECT_EQ(s->click_item(first_cell, false), answer_value_changed);
    EXPECT_EQ(doc().image[text_messages_offset + 179], 0);
}

TEST_F(CommunicationTest, HostileBytesReadAsNone)
{
    doc().image[rs485_offset] = 200;                        // a protocol out of range reads as ASCII
    doc().image[rs485_offset + 5] = 1;                      // 230400 baud, which ASCII runs at
    doc().image[text_messages_offset + 5 + 170] = 200;      // a count of numbers out of range
    std::memset(doc().image.data() + text_messages_offset + 5, 'x', 160);   // slots without their zero
    open_image();
    EXPECT_TRUE(enabled(port_item(of::max_delay)));
    EXPECT_EQ(show(port_item(of::baud_rate)).options.size(), 8u);
    use_gsm();
    EXPECT_EQ(doc().image[rs485_offset + 5], 0);   // 115200
    EXPECT_EQ(number(0), "");
    EXPECT_TRUE(enabled(message_item(mf::phone_number, 1)));
    EXPECT_TRUE(reported("Mobile numbers -> "));
    EXPECT_EQ(type(message_item(mf::phone_number, 1), "5"), answer_items_changed);
    EXPECT_EQ(doc().image[text_messages_offset + 5 + 170], 1);
    EXPECT_EQ(number(0), "5");
}

}  // namespace

namespace {

TEST(CommunicationImageMap, PlacesAndDefaultsOfNewSettings)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        // Protocol ASCII, device ID 1, 115200 baud, parity EVEN, no CRC7, 50 ms and 1500 ms.
        EXPECT_EQ(offset_of(d, *d.groups.rs485), rs485_offset);
        EXPECT_EQ(image_at(d, rs485_offset, 10), expected_bytes{}.u8(0).f32(1).u8(0).u8(1).u8(0, 3).b);
        // IP 1.0.0.1, port 502, mask 255.255.255.0, gate 1.0.0.1, DHCP off, timeout 60, password 1.
        EXPECT_EQ(offset_of(d, *d.groups.ethernet), ethernet_offset);
        EXPECT_EQ(image_at(d, ethernet_offset, 24), expected_bytes{}
                                                       .u8(1).u8(0, 2).u8(1).f32(502)
                                                       .u8(255, 3).u8(0)
                                                       .u8(1).u8(0, 2).u8(1)
                                                       .u8(0).f32(60).u8(1).u8(0, 2).b);
        // No PIN, no numbers, the three options Yes; the report: no values or totalisers, sent on request,
        // Monday, day 1, hour 0.
        EXPECT_EQ(image_at(d, text_messages_offset, 222), expected_bytes{}
                                                               .f32(0).u8(0)
                                                               .u8(0, 171)
                                                               .u8(0, 3)
                                                               .u8(0, 32)
                                                               .u8(0, 2).f32(1).u8(0).f32(0).b);
        EXPECT_EQ(d.tree_end(), 11084u);
        EXPECT_TRUE(writes_itself_again(*s));
    }
}

}  // namespace
