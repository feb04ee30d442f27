// The leaves of a measurement input that have rules of their own: its mode, its pulse weight, the low end
// of its current range and its characteristic.
#pragma once

#include <string>
#include <vector>

#include "model/params/par_liczba.h"

class Par_Wej1;

// The mode of an input: the modes of its electrical kind only, and none that does not suit its value.
class Par_TrWej final : public Par_Opcja {
public:
    explicit Par_TrWej(Par_Wej1& input);
    void reset() override;
    std::uint8_t option_available() override;
    // A thermometer mode for a value that is no temperature, the state mode for a value of an
    // application, the pulse mode for a value that is no rate: refused with a message.
    void on_change(std::uint8_t old) override;

private:
    Par_Wej1& input_;
};

// The pulse weight: an amount (the first number) per a number of pulses (the second). The amount's unit
// is a table unit of the amount that the value's rate totals to, 255 while there is none.
class Par_Imp final : public Par_Liczba2 {
public:
    explicit Par_Imp(Par_Wej1& input);
    void reset() override;
    // The numbers, then the unit byte; a unit byte past the document's unit table reads as none.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    // Kind 1: the units of the amount's family; others: the numbers.
    void fill() override;
    std::uint8_t apply() override;
    void unit_text(std::string& buffer, std::uint8_t code) override;

    // The unit taken from the assigned value: the amount of its rate. The unit in force stays while it
    // measures that amount; otherwise the first unit of the amount's family (none without one).
    std::uint8_t derived_unit() const;
    // The derived unit becomes the stored one.
    void follow_value() { unit = derived_unit(); }

private:
    Par_Wej1& input_;
};

// The low end of a current range: named "4 mA", or "0 mA" for the 0-20 mA mode.
class Par_ZakrL final : public Par_Liczba {
public:
    explicit Par_ZakrL(Par_Wej1& input);
    bool report_line(std::string& buffer) override;
    void fill() override;

protected:
    bool applies_number_alone() const override { return true; }

private:
    const char* low_end_name() const;
    Par_Wej1& input_;
};

// The characteristic: linear, the square-root transmitter, or one of the document's user
// characteristics, stored as 0, 1 or the characteristic's identifier. The last option asks for a
// characteristic file.
class Par_Chka final : public Par_Opcja {
public:
    explicit Par_Chka(Par_Wej1& input);
    void reset() override;
    // The stored characteristic, one byte.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;
    // The square-root transmitter only for a pressure value.
    std::uint8_t option_available() override;
    void on_change(std::uint8_t old) override;

    // A stored square-root transmitter without a pressure, or a user characteristic that is gone,
    // becomes linear.
    void revalidate();
    // The characteristic just imported at this line's request becomes its value; the screen is rebuilt.
    std::uint8_t take_imported(std::uint8_t identifier);

    std::uint8_t stored = 0;   // 0 linear, 1 the square-root transmitter, else a characteristic identifier

private:
    // The options (the user characteristics' names among them) and the option index from `stored`.
    void follow_stored();

    Par_Wej1& input_;
    std::vector<std::string> names_;
    std::vector<text_ref> options_;
};
