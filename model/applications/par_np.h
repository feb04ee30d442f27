// Steam saturation: whether the application watches the steam approaching its saturation curve, with
// what margin, and what it does about it.
#pragma once

#include "model/functions/relay_selector.h"

class Par_Opcja;
class Par_Liczba;

// The relay selectors count on their relays only while detection is on.
class Par_NP final : public selector_owner {
public:
    Par_NP();

    // Everything but "Detect" only while detection is on.
    bool child_available(int i) override;
    bool selectors_wanted() const override { return detecting(); }
    Par_WybPk* selector(int i) const override;

    bool detecting() const;
    Par_Opcja* detect() const;
    Par_Liczba* margin() const;
};
