// The twelve measurement inputs, root child 7: inputs 1 to 6 take a current loop, 7 to 9 a resistance
// thermometer, 10 to 12 a frequency, pulses or a two-state signal. An input means something only while
// the input assignment gives it a process value: it then converts its signal into that value, in the
// value's unit, and shows the lines that apply to its mode.
#pragma once

#include <cstdint>
#include <string>

#include "model/tree/par.h"

class Par_JednW;
class Par_Reak;
class Par_TrWej;
class Par_Imp;
class Par_Chka;
class Par_Liczba;
class Par_Opcja;
class Par_Przyp;

enum input_mode : std::uint8_t {
    mode_4_20mA = 0,
    mode_0_20mA = 1,
    mode_pt100 = 2,
    mode_ni100 = 3,
    mode_frequency = 4,
    mode_pulse = 5,
    mode_state = 6,
    input_mode_count = 7,
};

// The children of an input, in child (and image) order.
enum input_child : int {
    input_mode_line = 0,
    input_unit = 1,
    input_pulse_weight = 2,
    input_closed_value = 3,
    input_open_value = 4,
    input_when_closed = 5,
    input_when_open = 6,
    input_characteristic = 7,
    input_first_point = 8,
    input_second_point = 9,
    input_cutoff = 10,
    input_transmitter = 11,
    input_low_end = 12,
    input_full_scale = 13,
    input_multiplier = 14,
    input_adjustment = 15,
    input_filter = 16,
    input_fail_value = 17,
    input_on_failure = 18,
    input_child_count = 19,
};

enum transmitter_kind : std::uint8_t { transmitter_absolute = 0, transmitter_gauge = 1 };

// The electrical kind of input k (0-based), fixed by its number: 0 current, 1 thermometer, 2 digital.
std::uint8_t input_kind_of(int k);
// The mode a new input of that number starts with.
std::uint8_t default_mode_of(int k);
// Whether input k can work in mode m.
bool mode_suits_input(int k, std::uint8_t m);

// An input: named "Input IN01" and so on, registered in its document by its number.
class Par_Wej : public Par_Gr {
public:
    Par_Wej(std::uint8_t number, std::uint8_t count, const text_ref* help);
    ~Par_Wej() override;

    void name_text(std::string& buffer) override;
    std::uint8_t number() const { return number_; }

    // 0 current (modes 0, 1), 1 thermometer (2, 3), 2 digital (4 to 6).
    virtual std::uint8_t signal_group() = 0;
    // Whether the input takes its unit from a protocol: never for these inputs.
    virtual bool protocol_input() { return false; }
    virtual Par_JednW* unit_line() = 0;
    // The unit text of the assigned value, for a current pressure input in the transmitter's form.
    virtual std::string input_unit_text() = 0;
    virtual void transmitter_from_unit() {}
    // Switches the relay selectors of the reactions as they apply now; `reading` after a read.
    virtual void refresh_applicable(bool reading = false) = 0;
    // The input got its first value: its settings are brought in line with the value.
    virtual void check_on_assign() = 0;
    virtual void refresh_units() {}
    virtual float frequency_unit_scale() { return 0.0f; }
    // Whether the input uses the user characteristic `identifier`, which may then not be removed.
    virtual bool uses_characteristic(std::uint8_t identifier) = 0;

private:
    std::uint8_t number_;
};

class Par_Wej1 final : public Par_Wej {
public:
    explicit Par_Wej1(std::uint8_t number);

    // The defaults by the input's kind.
    void reset() override;
    bool child_available(int c) override { return child_applies(c); }
    int row_child(int row) override { return input_row_child(row); }

    std::uint8_t signal_group() override;
    Par_JednW* unit_line() override;
    std::string input_unit_text() override;
    // Gauge when the assigned value's unit is a gauge pressure, else absolute.
    void transmitter_from_unit() override;
    void refresh_applicable(bool reading = false) override;
    void check_on_assign() override;
    // In pulse mode the pulse weight's unit follows the value's unit.
    void refresh_units() override;
    // The scale of the assigned value's unit when it is a frequency unit (Hz, kHz), else 0.
    float frequency_unit_scale() override;
    bool uses_characteristic(std::uint8_t identifier) override;

    // Whether child c applies to the input's mode, characteristic, value and category.
    bool child_applies(int c);
    int input_row_child(int row) const;
    // Whether the reaction group at child c is to act now.
    bool reaction_wanted(int c);

    std::uint8_t mode() const;
    // The value the input's rules look at: the highest-numbered value on it; 255 none.
    std::uint8_t assigned_value() const;
    std::uint8_t category() const;
    // Whether every value on the input is an auxiliary value (the two-state mode takes no other).
    bool only_auxiliary_values() const;

    Par_TrWej* mode_line() const;
    Par_Imp* pulse_weight() const;
    Par_Chka* characteristic() const;
    Par_Opcja* transmitter() const;
    Par_Liczba* number_child(input_child c) const;
    Par_Reak* reaction(input_child c) const;

private:
    const Par_Przyp* assignment_;   // root child 6, made before the inputs and deleted after them
};

// Root child 7, "Inputs": the assignment line, then the twelve inputs.
class Par_MWej final : public Par_Gr {
public:
    Par_MWej();
    // Input n shows only while a value is read from it.
    bool child_available(int c) override;
    // A read of the whole tree derives the assignment's tables before the inputs are read, so that each
    // reaction's relay selectors follow what applies once its children are read.
    void layout(image_cursor& cursor, transfer_mode mode) override;

    Par_Wej1* input(int k) const;

private:
    Par_Przyp* assignment_;
};

// The input of number k (0-based) of the current document; null outside its inputs.
Par_Wej* input_of_document(int k);
