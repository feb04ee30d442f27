// The gas of a gas application: a named gas, or "Other ..." with its density at reference conditions.
#pragma once

#include "model/params/par_liczba.h"

class Par_Gaz final : public Par_Liczba {
public:
    explicit Par_Gaz(std::uint8_t application);

    void reset() override;
    void fill() override;

    // The gas constant of the named gas (SI units); 0 for "Other ...".
    double table_constant() const;

protected:
    bool applies_number_alone() const override { return true; }

private:
    std::uint8_t application_;
};
