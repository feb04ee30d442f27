// The symbol of an auxiliary value: one or two characters of the user's choice. 2 image bytes.
#pragma once

#include <array>
#include <string>

#include "model/tree/par.h"

class Par_Symb final : public Par_Poj {
public:
    Par_Symb();

    std::uint8_t transfer(image_cursor& cursor, std::uint8_t mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;
    std::uint8_t available() override { return 255; }

    std::string text() const { return std::string(symbol.data()); }

    std::array<char, 3> symbol{};   // two characters; the third stays 0
};
