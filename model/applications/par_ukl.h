// Applications (measurement systems): three main applications A, B, C with an installation, and three
// auxiliary applications X, Y, Z that only group auxiliary values. Each registers itself in the
// document's group registry under its number.
#pragma once

#include "model/tree/par.h"
#include "model/tree/tree_interfaces.h"

class Par_Opis;

// The children of an auxiliary application: the three that every application ends with.
enum auxiliary_application_child : int {
    auxiliary_application_values = 0,             // the line into the auxiliary values group
    auxiliary_application_input_assignment = 1,
    auxiliary_application_tag = 2,
};

class Par_Ukl : public Par_Gr, public measurement_application {
public:
    // Application `number` (0..5) with `extra` children before the last three (auxiliary values line,
    // input assignment line, tag), which the subclass fills.
    Par_Ukl(std::uint8_t number, std::uint8_t extra, const text_ref* help);
    ~Par_Ukl() override;

    // The walked application is this one for the walk, and none after it.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool report_line(std::string& buffer) override;
    // Letter, "." and tag.
    void name_text(std::string& buffer) override;
    // Whether the application shows anywhere: an auxiliary value belongs to it.
    bool in_use() override;

    std::uint8_t number() const { return number_; }
    Par_Opis* tag() const;
    // The child that leads to the application's auxiliary values (Par_MKanDL).
    int auxiliary_values_line() const { return count_ - common_children; }

    static constexpr std::uint8_t common_children = 3;   // after the extra ones

private:
    std::uint8_t number_;
};

// The three main or the three auxiliary applications.
class Par_MUkl final : public Par_Gr {
public:
    explicit Par_MUkl(bool main);
    Par_Ukl* application(int i) const { return static_cast<Par_Ukl*>(child(i)); }
};
