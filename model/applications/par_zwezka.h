// A differential-pressure flow element of a main application's point: its type, design conditions,
// diameters and expansion coefficients, or for the maker's flowmeters their size, maximum flow and
// characteristic codes. 78 image bytes. The standard types keep their diameters within their limits of
// use, the square root approximation keeps its design state consistent with the point's medium, and a
// maker's flowmeter gives the input of its differential pressure its full scale.
#pragma once

#include "model/tree/par.h"
#include "model/tree/tree_interfaces.h"

class Par_Liczba;
class Par_Liczba2;
class Par_Opcja;

// The medium class of a point: steam, water (or a liquid), gas, or a user medium's letter (from 15 on).
enum point_medium_class : std::uint8_t {
    medium_class_steam = 0,
    medium_class_water = 1,
    medium_class_gas = 2,
};
constexpr bool is_user_medium_class(std::uint8_t c) { return c > 14; }

enum flow_element_child : int {
    element_type = 0,
    element_design_pressure = 1,
    element_design_temperature = 2,
    element_factor = 3,
    element_orifice = 4,
    element_orifice_expansion = 5,
    element_pipe = 6,
    element_pipe_expansion = 7,
    element_size = 8,
    element_maximum_flow = 9,
    element_first_code = 10,
    element_code_count = 5,
    flow_element_child_count = 15,
};

class Par_Zwezka final : public Par_Gr, public flow_element_scale {
public:
    Par_Zwezka(std::uint8_t application, std::uint8_t index);
    ~Par_Zwezka() override;

    void reset() override;
    // The checks of an edit inside the element: the limits of use of its type, its design state.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool report_line(std::string& buffer) override;
    // The element as one item: its name with the symbol of its differential pressure, disabled.
    void fill() override;
    void name_text(std::string& buffer) override;
    // Shown only while the point's flow is measured with a differential pressure device.
    line_availability available() override;
    bool child_available(int i) override;

    // After the application's installation changed: the type and design state that the point's new
    // medium allows.
    void recheck_after_configuration();
    // A maker's flowmeter gives the input of its differential pressure value its full scale, when `value`
    // is that value or 255.
    void push_full_scale(std::uint8_t value) override;

    std::uint8_t point_medium_class() const;
    std::uint8_t type() const;
    // Process values of the point: its mass flow and its differential pressure.
    std::uint8_t mass_flow_value() const;
    std::uint8_t differential_pressure_value() const;

    Par_Opcja* type_option() const;
    Par_Liczba* number(flow_element_child i) const;
    Par_Liczba2* factor() const;

private:
    // The factor's first number is in the unit of the point's mass flow, or of the corrected volume flow
    // for a gas whose factor is given in a corrected volume unit.
    void update_factor_unit();
    std::uint8_t check_edit(std::uint8_t walked, std::uint8_t old_type, float old_orifice, float old_temperature);
    std::uint8_t check_diameters_after_edit(std::uint8_t walked, float old_orifice);
    std::uint8_t check_design_state(std::uint8_t walked, float old_temperature);
    // Whether the design temperature lies on the medium's side of saturation at the design pressure.
    bool design_state_consistent(std::uint8_t medium_class) const;
    void set_design_defaults(std::uint8_t medium_class);

    std::uint8_t application_;
    std::uint8_t index_;
};
