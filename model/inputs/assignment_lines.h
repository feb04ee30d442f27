// The two lines by which an application reaches what belongs to it elsewhere in the tree: its auxiliary
// values (Par_MKanDL) and the input assignment (Par_PrzypL, also the first line of the inputs group).
#pragma once

#include "model/tree/par.h"

// Writes the input assignment into the report once, under the inputs group: every value that needs an
// input, by application and value number, with the input it is read from.
class Par_PrzypL final : public Par_Poj {
public:
    Par_PrzypL() : Par_Poj("") {}
    bool report_line(std::string& buffer) override;
    // Reported in the inputs group; inside an application active but left out of the report.
    line_availability available() override;
};

// The application's way into the auxiliary values group: the walk and the report go on in that group.
class Par_MKanDL final : public Par_Poj {
public:
    Par_MKanDL() : Par_Poj("") {}
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    std::uint8_t enter() override { return menu_action(0, 0, 0); }
    bool report_line(std::string& buffer) override;
    // Inactive while the document has no auxiliary values group.
    line_availability available() override;
};
