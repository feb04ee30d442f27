// The settings of the root that belong to no function group.
#pragma once

#include "model/params/par_liczba.h"

// Barometric pressure: kPa (50 to 110, default 101.33) or, in imperial settings, atm (0.5 to 1.1,
// default 1.0000); decimals chosen by the user.
class Par_CisnNorm final : public Par_Liczba {
public:
    Par_CisnNorm();
    void reset() override;

protected:
    bool applies_number_alone() const override { return true; }
};

// Records the unit system of the settings in the image; never shown.
class Par_UnitSet final : public Par_Opcja {
public:
    Par_UnitSet();
    void reset() override;
};

// Daylight saving: "Auto adjust" or "Not used".
Par_Opcja* make_daylight_saving();
