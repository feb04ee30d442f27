// Steam saturation: whether the application watches the steam approaching its saturation curve, with
// what margin, and what it does about it.
#pragma once

#include "model/functions/relay_selector.h"

class Par_Opcja;
class Par_Liczba;

enum saturation_child : int {
    saturation_detect = 0,
    saturation_margin = 1,
    saturation_alarm = 2,
    saturation_control = 3,
    saturation_event = 4,
    saturation_send_text = 5,
    saturation_child_count = 6,
};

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
