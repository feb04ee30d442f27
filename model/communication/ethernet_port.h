// Root child 18, the Ethernet port: addresses, TCP port, DHCP server, connection timeout and the password
// of the device's website.
#pragma once

#include <array>
#include <cstdint>

#include "model/tree/par.h"

// An IPv4 address, edited as its dotted text.
class Par_IP final : public Par_Poj {
public:
    Par_IP(const char* name, std::array<std::uint8_t, 4> initial);

    void reset() override { address = initial_; }
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    // Takes the dotted text: four parts of 0 to 255 and exactly three points (an empty part reads as 0);
    // anything else is refused with "Bad format".
    std::uint8_t apply() override;

    std::string dotted() const;

    std::array<std::uint8_t, 4> address{};   // a, b, c, d in the written order

private:
    std::array<std::uint8_t, 4> initial_;
};

constexpr std::uint32_t default_website_password = 1;   // a one-digit password
constexpr std::uint32_t password_number_limit = 0xFFFFFF;   // three bytes

// The website password: its digits read as one number, in three bytes, least significant first. Only the
// name and password pop-up sets it.
class Par_Haslo final : public Par_Poj {
public:
    explicit Par_Haslo(const char* name) : Par_Poj(name) {}

    void reset() override { password = default_website_password; }
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;

    std::uint32_t password = default_website_password;
};

class Par_Eth final : public Par_Gr {
public:
    Par_Eth();
    // Every child's default: the addresses, port 502 and timeout 60.
    void reset() override;

    std::uint32_t website_password() const;
    // Stores a password of the name and password pop-up and writes the port into the settings image at
    // once, so that it counts as a change like any edit.
    void set_website_password(std::uint32_t number);
};
