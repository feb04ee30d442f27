// Mirror groups: one line per application, each walking the same source group for that application.
#pragma once

#include "model/tree/par.h"

class Par_Hier : public Par_Gr {
public:
    // Named like `source`; children b .. b + 5 are the mirror leaves of the applications A to Z.
    Par_Hier(Par_Gr* source, std::uint8_t count, std::uint8_t first);
    bool report_line(std::string& buffer) override;
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;

private:
    Par_Gr* source_;
};

// The line of one application in a mirror group.
class Par_ZVQkl : public Par_Poj {
public:
    explicit Par_ZVQkl(std::uint8_t application) : Par_Poj(""), application_(application) {}
    bool report_line(std::string& buffer) override;
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    // Available when its application is.
    line_availability available() override;
    std::uint8_t enter() override { return menu_action(0, 0, 0); }

private:
    std::uint8_t application_;
};
