// The symbol of an auxiliary value: one or two characters of the user's choice. 2 image bytes.
#pragma once

#include <array>
#include <string>

#include "model/tree/par.h"

class Par_Symb final : public Par_Poj {
public:
    Par_Symb();

    void reset() override { symbol.fill(0); }
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;
    line_availability available() override { return line_unreported; }

    std::string text() const { return std::string(symbol.data()); }

    std::array<char, 3> symbol{};   // two characters; the third stays 0
};
