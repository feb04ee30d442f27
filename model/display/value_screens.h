// The individual display screens of the process values: for each value its number format, the values at
// the ends of its bar graph, whether auto-browse shows it, and seven screen variants, each hidden, visible
// or the primary one. The 62 values' screens are the copies of one selectable group, linked from the
// display screens group (root child 0).
#pragma once

#include "model/params/par_liczba.h"
#include "model/tree/par_opkan.h"

class copy_writes;

enum screen_variant_state : std::uint8_t { screen_hidden = 0, screen_visible = 1, screen_primary = 2 };

enum value_screen_child : int {
    value_screen_format = 0,
    value_screen_bar_full = 1,
    value_screen_bar_zero = 2,
    value_screen_auto_browse = 3,
    first_screen_variant = 4,   // large digits, trend graph, bar graph, totalisers 1 and 2, totalisers H
                                // and L, min and max, min and max with a bar
    screen_variant_count = 7,
    value_screen_child_count = first_screen_variant + screen_variant_count,
};

// A screen variant: shown as a check box, checked unless hidden.
class Par_UWD final : public Par_Opcja {
public:
    explicit Par_UWD(const char* name);
    void reset() override { value = screen_visible; }
    void fill() override;
    // Hidden becomes visible; visible or primary becomes hidden. The primary choice changes with it.
    std::uint8_t apply() override;
};

// The display screens of the process value of the current copy.
class Par_Plan final : public Par_OpKan {
public:
    explicit Par_Plan(copy_writes& writes);

    // Format "0000.0", the bar from 0 to 100, auto-browse on, every variant visible and large digits the
    // primary screen of a value shown as a primary value.
    void reset() override;
    void select_copy(std::uint8_t k) override;

    // The group itself is the choice of the primary screen: one entry per variant, "~" for a variant
    // hidden or not available; hidden while fewer than two variants are available.
    void fill() override;
    // The chosen variant becomes the primary one; choosing the primary one leaves none.
    std::uint8_t apply() override;
    // Which screens the value of the copy can have.
    bool child_available(int c) override;

    Par_UWD& variant(int s) const;

private:
    // After every transfer and layout, the process value of the copy takes its format and bar values.
    void values_moved(transfer_mode) override;
    void keep_in_value_table();

    copy_writes& writes_;
};
