// A main application: an installation configured by the user, with its reference conditions, media,
// steam saturation watch and 18 process values.
#pragma once

#include "model/applications/installation.h"
#include "model/applications/par_ukl.h"
#include "model/tree/tree_interfaces.h"

class Par_WybUkl;
class Par_Liczba;
class Par_Gaz;
class Par_NP;
class Par_MKanU;
class Par_Zwezka;
class Par_Form;

enum main_application_child : int {
    app_installation = 0,
    app_flow_formula_1 = 1,
    app_flow_element_1 = 2,
    app_flow_formula_2 = 3,
    app_flow_element_2 = 4,
    app_steam_saturation = 5,
    app_nominal_water_pressure = 6,
    app_reference_pressure = 7,
    app_reference_temperature = 8,
    app_reference_properties = 9,
    app_gas = 10,
    app_nominal_gas_pressure = 11,
    app_nominal_gas_temperature = 12,
    app_steam_dryness = 13,
    app_units_and_tags = 14,
    app_auxiliary_values = 15,
    app_input_assignment = 16,
    app_tag = 17,
    main_application_child_count = 18,
};

class Par_UklP final : public Par_Ukl, public installation_description {
public:
    explicit Par_UklP(std::uint8_t number);

    std::uint8_t installation_code() override { return description.code; }

    void reset() override;
    // The application as one item: its installation picture and its name.
    void fill() override;
    // Shows the application's screen (not in the set-up wizard).
    std::uint8_t apply() override;
    bool in_use() override;
    bool child_available(int i) override;

    // The description from the stored answers, and the values' states from the description.
    void rebuild_installation();
    // A new description. The flow formula of point 2 computes the one flow of a closed loop (value 2),
    // else the flow at point 2 (value 10).
    void take_description(const installation_record& d);

    Par_WybUkl* installation() const;
    Par_Liczba* number_child(main_application_child i) const;
    Par_Gaz* gas() const;
    Par_NP* steam_saturation() const;
    Par_MKanU* values() const;
    // The flow element of point 0 or 1, and the formula that computes the flow of point 0 or 1.
    Par_Zwezka* flow_element(int point) const;
    Par_Form* flow_formula(int point) const;

    // Derived from the installation answers; never stored.
    installation_record description;
};
