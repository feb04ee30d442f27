// The leaves of a differential-pressure flow element that differ from plain options and numbers: its
// type, a thermal expansion coefficient chosen by material or entered, and a characteristic code of a
// maker's flowmeter.
#pragma once

#include <array>

#include "model/params/par_liczba.h"

class Par_Zwezka;

// The type of the element. A gas or a user medium offers only the square root approximation.
class Par_TypZw final : public Par_Opcja {
public:
    explicit Par_TypZw(Par_Zwezka& element);

    void reset() override { value = 0; }
    bool report_line(std::string& buffer) override;
    std::uint8_t option_available() override;

private:
    Par_Zwezka& element_;
};

// A thermal expansion coefficient: "Other..." with the number entered, or a material whose coefficient
// becomes the number at the next transfer (the option then reads "Other..." again).
class Par_Rozsz final : public Par_Liczba {
public:
    explicit Par_Rozsz(const char* name);
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;

private:
    // A chosen material becomes its coefficient in the number's unit.
    void take_material();
};

// A characteristic code of a maker's flowmeter: six digits, lettered A to E (V to Z for TERVIN).
class Par_HQK final : public Par_Poj {
public:
    Par_HQK(std::uint8_t index, const std::uint8_t& type);

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    std::string code() const { return code_.data(); }
    std::string letter() const;

private:
    std::uint8_t index_;
    const std::uint8_t& type_;
    std::array<char, 7> code_{};   // six digits and a NUL
};
