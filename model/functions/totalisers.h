// Totalisers: four per process value whose unit is a rate, the variants 1, 2, H and L (H and L count only
// while the value is above or below a limit; at most 12 of them run at once, each in a place of its own).
// The 62 values' totalisers are the copies of one selectable group; root child 10 links them and keeps
// each value's totaliser mask, and the screens and the report reach them through its mirror, root
// child 11. Root child 12 is the table of the H and L places.
#pragma once

#include <array>
#include <memory>

#include "model/functions/value_menus.h"
#include "model/params/par_opcja.h"
#include "model/tree/group_registry.h"
#include "model/tree/par_opkan.h"
#include "model/tree/tree_interfaces.h"

class Par_JednL;
class Par_Liczba;
class Par_MMSum;
class Par_MSum;

enum totaliser_variant : std::uint8_t { variant_1 = 0, variant_2 = 1, variant_h = 2, variant_l = 3, variant_count = 4 };

// Children of a totaliser by variant: the mode first (child 0), H's algorithm, the limit of H and L, then
// the unit and the format. -1: the variant has no such child.
struct totaliser_children {
    std::uint8_t count;
    int algorithm;
    int limit;
    int unit;
    int format;
};
constexpr totaliser_children totaliser_children_of[variant_count] = {
    {3, -1, -1, 1, 2},
    {3, -1, -1, 1, 2},
    {5, 1, 2, 3, 4},
    {4, -1, 1, 2, 3},
};

enum totaliser_mode : std::uint8_t {
    totaliser_off = 0,
    totaliser_unresettable = 1,
    totaliser_resettable = 2,   // not for variant 1
    totaliser_hourly = 3,
    totaliser_daily = 4,
    totaliser_monthly = 5,
};

constexpr int totaliser_place_count = 12;

// Every totaliser of process value v of the current document off (their H and L places freed).
void switch_off_totalisers_of(int v);

constexpr std::uint8_t no_place = 255;

// Root child 12: which H and L totaliser runs in each of the 12 places (value number, plus 128 for an L
// totaliser), 255 for a free place.
class Par_PrzSum final : public Par_Poj {
public:
    Par_PrzSum();
    ~Par_PrzSum() override;
    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    line_availability available() override { return line_inactive; }

    // The place of the H or L totaliser of value v: the one it has, else the last free place, which it
    // takes. 58 + the place, or no_place when every place is taken.
    std::uint8_t take(std::uint8_t v, bool low);
    // Frees the first place of that totaliser.
    void release(std::uint8_t v, bool low);

    std::array<std::uint8_t, totaliser_place_count> places{};
};

// The mode of a totaliser: switching an H or L totaliser on takes a place, off frees it.
class Par_TrSum final : public Par_Opcja {
public:
    Par_TrSum(Par_MSum& owner, std::uint8_t variant, Par_JednL& unit);
    void reset() override;
    std::uint8_t option_available() override;
    void on_change(std::uint8_t old) override;

private:
    bool has_place() const { return variant_ == variant_h || variant_ == variant_l; }

    Par_MSum& owner_;
    std::uint8_t variant_;
    Par_JednL& unit_;
};

// One totaliser of the current copy's value.
class Par_Sum final : public Par_Gr {
public:
    Par_Sum(Par_MSum& owner, std::uint8_t variant);
    // "Totaliser 1", "Totaliser 2", "Totaliser H", "Totaliser L".
    void name_text(std::string& buffer) override;
    bool child_available(int c) override;
    line_availability available() override;

    std::uint8_t variant() const { return variant_; }
    std::uint8_t mode() const;
    Par_Liczba* limit() const;   // H and L; null for variants 1 and 2

private:
    // After every transfer and layout, the process value table keeps the unit and the format.
    void values_moved(transfer_mode) override;
    void keep_in_value_table();

    Par_MSum& owner_;
    std::uint8_t variant_;
};

// The four totalisers; copy v holds those of process value v.
class Par_MSum final : public Par_OpKan {
public:
    explicit Par_MSum(Par_MMSum& menu);
    void reset() override;
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool report_line(std::string& buffer) override;
    // The limits show the unit of the copy's value.
    void select_copy(std::uint8_t k) override;
    // Left out of the report while every totaliser is off.
    line_availability available() override;

    Par_Sum* totaliser(int g) const;

private:
    // After every transfer and layout, the menu's mask of the copy's value follows its totalisers.
    void values_moved(transfer_mode) override;
    void follow_value();
    void update_mask();

    Par_MMSum& menu_;
};

// Root child 10, "Totalisers $": a link to each value's copy of the totalisers, and the totaliser masks.
class Par_MMSum final : public value_menu, public totaliser_masks {
public:
    Par_MMSum();
    ~Par_MMSum() override;
    // Whether value v can have totalisers: its unit is a rate.
    bool child_available(int v) override;
    std::uint8_t totaliser_mask(int v) override;

    Par_MSum& totalisers() const { return *totalisers_; }

    // Bits 0..3: the variants 1, 2, H and L of value v that are on; rebuilt with each copy's transfer.
    std::array<std::uint8_t, process_value_count> masks{};

private:
    std::unique_ptr<Par_MSum> totalisers_;
};
