// The current outputs, communication and other settings screen (screen group 8): the two 4-20 mA outputs
// with the value each follows, the RS-485 and Ethernet ports with the website password button, the device
// tag, barometric pressure and daylight saving, and the nominal month beginning.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_54 : public section_frame {
public:
    static constexpr int section_number = 54;
    Tfr_sekcja_54(screen_window& child, sett& model);

    // The intro memo, the value lists (the second output's box follows its list), then the edit boxes,
    // lists, check boxes, the protocol's radio set and the password button.
    void refresh_frame() override;
    // The rows of an output's value list: one row grid per row of values.
    void build_rows(QWidget& host) override;

protected:
    // The protocol's radio set never shows a caption.
    void after_dispatch(QWidget& used) override;

private:
    void clear_protocol_caption();
};
