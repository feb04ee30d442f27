// Root child 17, the RS-485 port: its protocol (ASCII, Modbus RTU, or the GSM modem of the text
// messages), device address, baud rate, parity, CRC7 check and response delays.
#pragma once

#include "model/params/par_opcja.h"

enum rs485_protocol : std::uint8_t { protocol_ascii = 0, protocol_modbus_rtu = 1, protocol_gsm = 2 };

// A protocol byte out of range (from a file) reads as ASCII.
constexpr bool reads_as_ascii(std::uint8_t protocol) { return protocol != protocol_modbus_rtu && protocol != protocol_gsm; }

class Par_Pred;

// The protocol: leaving ASCII takes the baud rate down from 230400, which only ASCII runs at.
class Par_RSTryb final : public Par_Opcja {
public:
    explicit Par_RSTryb(Par_Pred& baud_rate);
    void on_change(std::uint8_t old) override;

private:
    Par_Pred& baud_rate_;
};

// The baud rate: 230400 is offered only while the protocol is ASCII.
class Par_Pred final : public Par_Opcja {
public:
    Par_Pred();
    std::uint8_t option_available() override;
    void fall_back_below_ascii_only_rate();

    const Par_Opcja* protocol = nullptr;
};

class Par_RS final : public Par_Gr {
public:
    Par_RS();
    // Every child's default, then device ID 1 and parity EVEN.
    void reset() override;
    // Modbus RTU has no CRC7 check and no maximum delay; with GSM the modem takes the port.
    bool child_available(int c) override;

    std::uint8_t protocol() const;
};
