// The water or steam properties at the application's reference conditions: shown, never edited; no
// image bytes.
#pragma once

#include "model/tree/par.h"

// The presentation kinds by which the screens ask for one of the reference properties.
enum reference_property_shown : std::uint8_t {
    reference_show_state = 1,
    reference_show_enthalpy = 2,
    reference_show_density = 3,
};

class PktOdn final : public Par_Poj {
public:
    explicit PktOdn(std::uint8_t application);

    // Appends the enthalpy and density lines below its name.
    bool report_line(std::string& buffer) override;
    // By presentation kind: 1 the state of matter, 2 the enthalpy, 3 the density.
    void fill() override;

private:
    std::uint8_t application_;
};
