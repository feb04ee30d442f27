// The thresholds of the current process value (screen group 3, beside the value's display screens): one
// column per threshold, one row per setting, each row captioned once on the left.
#pragma once

#include <string>

class QGroupBox;

#include "platform/controls.h"
#include "shell/frames/section_frame.h"

class Tfr_sekcja_39 : public section_frame {
public:
    static constexpr int section_number = 39;
    Tfr_sekcja_39(screen_window& child, sett& model);

    // The mode sets (their caption goes to the row label, never on a set), the levels and hystereses,
    // the lists, the check boxes (the captions of the interval and text message boxes go to their row
    // labels), then the row labels are enabled whatever the first threshold's items say.
    void refresh_frame() override;

protected:
    // A mode set keeps no caption after a click, nor a check box the caption its row label shows.
    void after_dispatch(QWidget& used) override;

private:
    // The control of a field of threshold 1 to 4.
    QWidget* control(int threshold, std::uint8_t field);
    platform::label* caption_label(const std::string& name);
    // A swap-intervals or text-message box shows no caption: threshold 1's goes to its row label.
    void caption_rule(QWidget& box);
    // A saturation value's modes are Off and On: the list's place between them is an unavailable entry
    // without a text, whose member has nothing to offer and is hidden.
    void hide_uncaptioned_members(QGroupBox& set);
};
