// The input assignment: for every process value, the measuring input it is read from, and the rules of
// which values may share an input (a temperature or a pressure may feed several applications, a flow or
// other measurement needs an input of its own, the thermometer inputs take temperatures only). Root child
// 6: its 62-byte table is the first thing in the settings image. The per-input tables are derived from it
// after every read and kept up to date by assigning and releasing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/tree/group_registry.h"
#include "model/tree/par.h"
#include "model/values/value_links.h"

class Par_Wej;

constexpr std::uint8_t no_input = 255;
constexpr std::uint8_t no_value = 255;

// Reasons why a value may not be read from an input (0: it may).
enum assignment_refusal_code : std::uint8_t {
    assignable = 0,
    refused_thermometer_input = 1,   // a flow or pressure on one of the resistance-thermometer inputs
    refused_no_such_input = 2,       // an input past the device's, or a value that needs no input
    refused_flow_shared = 4,         // a flow or other measurement cannot share an input
    refused_other_category = 5,      // the values on an input all have its category
    refused_same_application = 6,    // the application already has a value on the input
};

class Par_Przyp final : public Par_Poj, public input_assignment, public value_input_links {
public:
    Par_Przyp();
    ~Par_Przyp() override;

    void reset() override;
    // Reading takes an input index past the device's as none.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    // The inputs offered to one value: with presentation kind 255 the value of the screen position,
    // with kind k the value of row k of the input-needing values. Inputs it may not take begin with "~".
    void fill() override;
    // Choosing the input the value has removes the assignment; another input it may take moves it there.
    std::uint8_t apply() override;
    line_availability available() override { return line_unreported; }

    // input_assignment: after a read, the per-input tables from the values, then each input's reactions.
    void rebuild_tables() override;
    std::string input_unit_text(int k) override;

    // value_input_links.
    int assigned_input_mode(int v) override;
    bool protocol_input(int v) override;
    void unit_changed(int v) override;
    void share_unit(int v) override;
    void set_input_scale(int v, float start, int start_decimals, float end, int end_decimals) override;
    std::uint8_t assignment_refusal(int v, int k) override;
    bool assign_input(int v, int k) override;
    std::uint8_t release_input(int v) override;
    void check_input(int v) override;

    // The per-input tables from the values, without touching the inputs: a read of the tree derives them
    // before it reads the inputs, whose reactions follow them. A value that needs no input loses the input
    // its entry names.
    void derive_tables();

    // The input value v is read from (no_input none).
    std::uint8_t input_of(int v) const;
    // Per input k: the category of its values (0 free), the highest value number on it, and the bits of
    // the applications that have a value on it.
    std::uint8_t category_of(int k) const { return valid_input(k) ? category_[k] : 0; }
    std::uint8_t assigned_value(int k) const { return valid_input(k) ? assigned_[k] : no_value; }
    std::uint8_t application_mask(int k) const { return valid_input(k) ? mask_[k] : 0; }
    // Whether every value on input k belongs to the auxiliary values.
    bool only_auxiliary_values(int k) const;

private:
    static bool valid_input(int k);
    // The value a fill or an edit is about, from the presentation kind; no_value when there is none or it
    // needs no input.
    std::uint8_t addressed_value() const;
    // The tables of input k from the values that name it.
    void derive_input(int k);
    void set_assigned(int k, std::uint8_t v);
    Par_Wej* input(int k) const;

    std::array<std::uint8_t, process_value_count> input_of_value_{};
    std::array<std::uint8_t, input_count_limit> category_{};
    std::array<std::uint8_t, input_count_limit> assigned_{};
    std::array<std::uint8_t, input_count_limit> mask_{};
};

// The input assignment of the current document; null while it is not built.
Par_Przyp* input_assignment_of_document();
