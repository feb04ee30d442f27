// Thresholds: four per process value that allows them. Each compares the value with a level and a
// hysteresis and, while it is active, can signal a message and close a relay, record events, swap the
// archive's intervals, colour the value and send a text message. The 62 values' thresholds are the
// copies of one selectable group; root child 8 links them, and the screens and the report reach them
// through its mirror, root child 9.
#pragma once

#include <memory>

#include "model/functions/relay_selector.h"
#include "model/functions/value_menus.h"
#include "model/params/par_liczba.h"
#include "model/tree/par_opkan.h"

constexpr int threshold_count = 4;

enum threshold_mode : std::uint8_t {
    threshold_off = 0,
    threshold_high = 1,   // for a saturation distance: unavailable
    threshold_low = 2,    // for a saturation distance: "On"
};

// Whether process value v of the current document watches its distance to saturation.
bool is_saturation_distance(int v);

// The thresholds of process value v of the current document back to their defaults (off): their relays
// follow.
void reset_thresholds_of(int v);

// The children of a threshold.
enum threshold_child : int {
    threshold_mode_line = 0,
    threshold_level_line = 1,
    threshold_hysteresis_line = 2,
    threshold_alarm_line = 3,
    threshold_control_line = 4,
    threshold_event_line = 5,
    threshold_swap_intervals_line = 6,
    threshold_colour_line = 7,
    threshold_send_text_line = 8,
    threshold_child_count = 9,
};

class Par_Prog;

// The mode of a threshold.
class Par_TrProg final : public Par_Opcja {
public:
    Par_TrProg(Par_Prog& owner, std::uint8_t index);
    std::uint8_t own_help() override;
    std::uint8_t option_available() override;
    // Off is refused while a formula uses the threshold's state; then the selectors follow the mode.
    void on_change(std::uint8_t old) override;

private:
    Par_Prog& owner_;
    std::uint8_t index_;
};

// One threshold of the current copy's value. Its selectors are active exactly while it is on.
class Par_Prog final : public selector_owner {
public:
    explicit Par_Prog(std::uint8_t index);

    // "Threshold n", and " [ H 85.5 ]" while it is on.
    void name_text(std::string& buffer) override;
    line_availability available() override;
    bool child_available(int c) override;
    int row_child(int row) override;
    bool selectors_wanted() const override { return mode() != threshold_off; }
    Par_WybPk* selector(int i) const override;

    std::uint8_t mode() const;
    Par_Liczba* level() const;
    Par_Liczba* hysteresis() const;

private:
    std::uint8_t index_;
};

// The four thresholds; copy v holds those of process value v.
class Par_MProg final : public Par_OpKan {
public:
    explicit Par_MProg(value_menu& menu);
    // The unit, the level's minimum and the mode's options follow the value of the copy.
    void select_copy(std::uint8_t k) override;
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool report_line(std::string& buffer) override;
    // Inactive for a value without thresholds; left out of the report while every threshold is off.
    line_availability available() override;

    Par_Prog* threshold(int i) const;

private:
    void follow_value();

    value_menu& menu_;
};

// Root child 8, "Alarms and control $": a link to each value's copy of the thresholds.
class Par_MMProg final : public value_menu {
public:
    Par_MMProg();
    ~Par_MMProg() override;
    // Whether value v has thresholds at all.
    bool child_available(int v) override;

    Par_MProg& thresholds() const { return *thresholds_; }

private:
    std::unique_ptr<Par_MProg> thresholds_;
};
