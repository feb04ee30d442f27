// The two 4-20 mA current outputs, root child 14: each carries one process value scaled between its values
// at 4 mA and at 20 mA, and drives a fail current when the value fails.
#pragma once

#include "model/params/par_liczba.h"
#include "model/tree/tree_interfaces.h"

// The children of a current output.
enum output_child : int {
    output_value_line = 0,
    output_at_4_ma_line = 1,
    output_at_20_ma_line = 2,
    output_fail_value_line = 3,
    output_child_count = 4,
};

class Par_Wyj;

// The process value of an output, chosen in a grid of the document's active values.
class Par_Wyn final : public Par_Poj {
public:
    explicit Par_Wyn(Par_Wyj& owner);
    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    // The grid's layout (the rows of active values), or one cell: the value's caption, highlighted when
    // it is the output's.
    void fill() override;
    // A cell: its value becomes the output's, or, when it is already, the output has none.
    std::uint8_t apply() override;

    // An active process value.
    bool valid() const;

    std::uint8_t value = 255;   // process value number, 255 none

private:
    // The 4 mA and 20 mA values show the unit of the output's value.
    void follow_value();

    Par_Wyj& owner_;
};

class Par_Wyj final : public Par_Gr {
public:
    explicit Par_Wyj(std::uint8_t index);
    // 0 at 4 mA, 100 at 20 mA, no fail current (22 mA stored).
    void reset() override;
    bool child_available(int c) override;

    Par_Wyn* output_value() const;
    Par_Liczba* scale(int i) const;   // 0 the value at 4 mA, 1 at 20 mA
};

class Par_MWyj final : public Par_Gr, public current_outputs {
public:
    Par_MWyj();
    ~Par_MWyj() override;
    bool child_available(int i) override;
    std::uint8_t output_value(int output) override;
};
