// The root of the settings tree: the device's main menu, from which the settings image is laid out.
#pragma once

#include "model/tree/par.h"

class Param final : public Par_Gr {
public:
    Param();
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool child_available(int i) override;
    // Brings the image up to date with the tree after an accepted change.
    void refresh_after_change();
};
