// The unit of a process value shown as a leaf elsewhere in the tree (in an input): it shows and edits
// the value's own unit leaf and carries out what a change of that unit entails.
#pragma once

#include <string_view>

#include "model/tree/par.h"
#include "model/units/unit_table.h"

class Par_JednL;

class Par_JednW final : public Par_Poj {
public:
    Par_JednW(const char* name, std::uint8_t value) : Par_Poj(name), value_(value) {}

    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    // Sets the value's unit to the table unit named `text` (none: unchanged), with the same consequences
    // as an edit; answers as apply does.
    std::uint8_t set_unit_by_text(std::string_view text);
    std::string unit_text() const;
    // The value whose unit the line shows (an input's follows the value assigned to it).
    void set_value(std::uint8_t value) { value_ = value; }

private:
    Par_JednL* target() const;
    // After the value's unit left `old`: refused (and put back) when the quantity changes under a
    // formula that uses the value, else the units that follow it are updated.
    std::uint8_t settle(std::uint8_t old_unit, const unit_record& old_record);

    std::uint8_t value_;
};
