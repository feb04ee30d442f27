// Options: a choice among named options, shown as a list or as check boxes.
#pragma once

#include <string>

#include "model/tree/par.h"
#include "model/tree/presentation.h"

class Par_Opcja : public Par_Poj {
public:
    // `options` ends with end_ref(), or with end_ref_then_both() followed by the report text that
    // replaces "Both".
    Par_Opcja(const char* name, const text_ref* options);

    void reset() override { value = 0; }
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    void list_copy_fields(copy_fields& fields) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    // The current option's text (display characters); answers the field width, 0 for an option.
    virtual std::uint8_t value_text(std::string& buffer, std::uint8_t mode);
    // Asked with the value set to the option in question: 0 unavailable, nonzero available; bit 1 set
    // means a number is in force under that option.
    virtual std::uint8_t option_available() { return 1; }
    // Called with the old value after an edit changed the value; may put the old value back to refuse.
    virtual void on_change(std::uint8_t) {}

    std::uint8_t value = 0;
    std::uint8_t count = 0;
    const text_ref* options;

protected:
    // Text of option o, empty outside the list.
    const char* option_text(int o) const;
    // The first available option whose text starts with "'", else 0.
    std::uint8_t start_option();
    void fill_options();
    std::uint8_t apply_option();
};

// The options "No" and "Yes" (device texts 55 and 56), shared by every yes-or-no setting.
const text_ref* no_yes_options();
// The number formats "00000" to "0.0000" (0 to 4 decimals) of the totalisers and the display screens.
const text_ref* number_format_options();
