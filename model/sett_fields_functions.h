// The fields of the device functions' sections: the text messages (49), the relay outputs (50), the
// archives (52), and the current outputs, communication and other settings (54).
#pragma once

#include "model/sett_fields_common.h"

namespace text_message_field {   // 49
enum : std::uint8_t {
    pin_check = 3,
    pin = 4,
    phone_number = 5,      // instance n: number n
    foreign_numbers = 6,
    joining = 7,
    header = 8,
    report_values = 9,
    report_totalisers = 10,
    report_sending = 11,
    report_weekday = 12,
    report_day = 13,
    report_hour = 14,
};
bool exists(int f);
}  // namespace text_message_field

namespace relay_field {   // 50: instance n, relay output n (1 to 4)
enum : std::uint8_t { mode = 3, active_state = 4, totaliser = 5, pulse_weight = 6 };
bool exists(int f);
}  // namespace relay_field

namespace archive_field {   // 52; a grid cell's item names its row in the instance byte
enum : std::uint8_t {
    interval_1 = 3,
    interval_2 = 4,
    main_values = 5,
    mode = 6,
    file_size = 7,
    archive_screen = 8,
    hourly_totalisers = 9,
    hourly_values = 10,
};
bool exists(int f);
}  // namespace archive_field

namespace other_settings_field {   // 54
enum : std::uint8_t {
    // The RS-485 port, in its children's order.
    protocol = 16,
    device_address = 17,
    baud_rate = 18,
    parity = 19,
    crc7 = 20,
    min_delay = 21,
    max_delay = 22,
    // The Ethernet port, in its children's order; the website password is a button.
    ip = 32,
    port = 33,
    mask = 34,
    gateway = 35,
    dhcp = 36,
    timeout = 37,
    website_password = 38,
    barometric_pressure = 48,
    device_tag = 49,
    daylight_saving = 50,
    month_start_day = 51,
    month_start_hour = 52,
};
// The current outputs: output n (0, 1) has the fields first_output + output_block x n + an offset below.
constexpr int first_output = 64;
constexpr int output_block = 16;
constexpr int output_count = 2;
enum : std::uint8_t {
    output_values = 3,   // the row grid of the value shown
    output_at_4mA = 4,
    output_at_20mA = 5,
    output_fail_on = 6,
    output_fail_current = 7,
};
constexpr std::uint8_t output(int n, std::uint8_t offset) { return static_cast<std::uint8_t>(first_output + output_block * n + offset); }
bool exists(int f);
}  // namespace other_settings_field
