// Root child 19, the text messages of the GSM modem on the RS-485 port: the SIM card's PIN, up to ten
// mobile numbers, three message options and the periodic report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/archives/archive_lists.h"
#include "model/params/par_liczba.h"

// The PIN: its option says whether the SIM card needs one; the number is the PIN, typed as four digits
// and never shown.
class Par_SIM final : public Par_Liczba {
public:
    Par_SIM();
    void fill() override;
    std::uint8_t apply() override;
};

constexpr int mobile_number_slots = 10;
constexpr int mobile_number_size = 16;   // up to 15 characters and a terminating zero
constexpr int mobile_number_length_limit = mobile_number_size - 1;

// The mobile numbers; the presentation kind names the slot. Only the first free slot takes a new number,
// and an emptied slot is closed up by moving the later numbers down.
class Par_NrTel final : public Par_Poj {
public:
    Par_NrTel();

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    // The numbers in use; a count byte out of range (from a file) reads as none.
    int count() const { return count_ <= mobile_number_slots ? count_ : 0; }
    std::string number(int slot) const;

private:
    std::array<std::array<char, mobile_number_size>, mobile_number_slots> slots_{};
    std::array<std::uint8_t, 10> carried_{};   // kept for the device, unchanged
    std::uint8_t count_ = 0;
};

// The children of the text messages group, and of its report.
enum text_message_child : int {
    message_pin = 0,
    message_numbers = 1,
    message_unknown_numbers = 2,
    message_combine = 3,
    message_header = 4,
    message_report = 5,
    text_message_child_count = 6,
};

enum report_child : int {
    report_values = 0,
    report_totalisers = 1,
    report_send = 2,
    report_week_day = 3,
    report_day = 4,
    report_hour = 5,
    report_child_count = 6,
};

enum report_sending : std::uint8_t { send_on_request = 0, send_daily = 1, send_weekly = 2, send_monthly = 3 };

// The periodic report: the process values and totalisers it sends, and when it is sent.
class Par_Raport final : public Par_Gr {
public:
    Par_Raport();
    // Every child's default, then day 1.
    void reset() override;
    // The week day only for a weekly report, the day of the month for a monthly one, the hour for any
    // report that is not sent on request.
    bool child_available(int c) override;

private:
    // The bit fields of the two lists, which their leaves edit and transfer.
    archive_bits values_{};
    archive_bits totalisers_{};
};

class Par_GSM final : public Par_Gr {
public:
    Par_GSM();
};
