// A whole number edited by choosing it from a list of the numbers of its range.
#pragma once

#include "model/params/par_liczba.h"

enum number_list_style : std::uint8_t {
    list_one_digit_below_ten = 1,   // "9", "10", "11"
    list_two_digits = 2,            // "09", "10"
    list_two_digits_then_last = 3,  // "01" ... "28", then "The last one" (its option 1)
};

class Par_LiczLis final : public Par_Liczba {
public:
    // The numbers first..last with `digits` digits and no decimals; with `options` the number is in force
    // under option 0.
    Par_LiczLis(const char* name, std::uint8_t first, std::uint8_t last, std::uint8_t digits,
                number_list_style style, const text_ref* options = nullptr);

    // Every presentation lists the numbers (a drop-down list may show the item under any kind); a number
    // presentation also takes a typed number.
    void fill() override;
    std::uint8_t apply() override;

private:
    int entries() const { return last_ - first_ + 1; }
    bool has_last_entry() const { return style_ == list_two_digits_then_last; }

    std::uint8_t first_;
    std::uint8_t last_;
    number_list_style style_;
};
