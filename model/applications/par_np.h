// Steam saturation: whether the application watches the steam approaching its saturation curve, with
// what margin, and what it does about it.
#pragma once

#include "model/tree/par.h"

class Par_Opcja;
class Par_Liczba;
class Par_WybPk;

class Par_NP final : public Par_Gr {
public:
    Par_NP();

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    void layout(image_cursor& cursor, transfer_mode mode) override;
    // Everything but "Detect" only while detection is on.
    bool child_available(int i) override;

    bool detecting() const;
    // The relay selectors count on their relays only while detection is on; `reading` while the tree is
    // read (the relays keep the modes they were read with).
    void follow_detection(bool reading = false);

    Par_Opcja* detect() const;
    Par_Liczba* margin() const;
    Par_WybPk* selector(int i) const;   // 0 alarm, 1 control
};
