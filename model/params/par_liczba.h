// Numbers: a value with a unit, limits and a digit count, optionally in force only under one option.
#pragma once

#include "model/params/par_opcja.h"

constexpr float no_limit = 1e30f;
constexpr std::uint8_t selectable_decimals = 255;

// The unit code of a number that shows the unit of the quantity measuring input k (0-based) measures.
std::uint8_t input_unit_code(int k);
// The unit code of a number that shows the unit of process value v (the codes after the inputs').
std::uint8_t process_value_unit_code(int v);

class Par_Liczba : public Par_Opcja {
public:
    // Without options. `decimals` 255: the user chooses them by typing (stored in the image).
    Par_Liczba(const char* name, std::uint8_t unit, std::uint8_t digits, std::uint8_t decimals, float minimum,
               float maximum);
    // With options: the number is in force while the option value is `number_option`.
    Par_Liczba(const char* name, const text_ref* options, std::uint8_t number_option, std::uint8_t unit,
               std::uint8_t digits, std::uint8_t decimals, float minimum, float maximum);

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    // The number, and the decimals and the option where the image holds them (not a second number).
    void list_copy_fields(copy_fields& fields) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;
    std::uint8_t value_text(std::string& buffer, std::uint8_t mode) override;
    std::uint8_t option_available() override;
    // A typed number changes the number and its decimals alone, where the class keeps this apply.
    bool edit_stays_in_leaf() override;
    // Appends " " and the text of unit `code`.
    virtual void unit_text(std::string& buffer, std::uint8_t code);

    bool in_force() const { return count == 0 || value == number_option; }

    float number = 0.0f;
    float minimum;
    float maximum;
    std::uint8_t digits;
    std::uint8_t decimals;
    bool decimals_selectable;
    std::uint8_t number_option = 0;
    std::uint8_t unit;

protected:
    void fill_number();
    std::uint8_t apply_number();
    // Whether this class applies a typed number as the number classes do, and nothing more. A class
    // derived from them answers no unless it says so itself.
    virtual bool applies_number_alone() const;
};

// A number with a second number (minimum 0) that shares its digits, maximum and decimals rule.
class Par_Liczba2 : public Par_Liczba {
public:
    Par_Liczba2(std::uint8_t unit, float minimum, std::uint8_t second_unit);

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    float second = 1.0f;
    std::uint8_t second_decimals = 0;
    std::uint8_t second_unit;

private:
    // Runs `op` with the second number in place of the first.
    template <class Op>
    auto on_second(Op op);
};
