// The totalisers of the current process value (screen group 3, below its thresholds): the variants 1, 2,
// H and L in four columns, each titled with a sigma and its variant letter set lower.
#pragma once

#include <string>

#include "platform/controls.h"
#include "shell/frames/section_frame.h"

class Tfr_sekcja_40 : public section_frame {
public:
    static constexpr int section_number = 40;
    Tfr_sekcja_40(screen_window& child, sett& model);

    // The lists field by field across the totalisers, the limits of H and L, the hourly archive boxes
    // (the first one's caption goes to its row label, none shows one), then the row labels are enabled.
    void refresh_frame() override;

protected:
    void after_dispatch(QWidget& used) override;

private:
    QWidget* control(int totaliser, std::uint8_t field);
    // An hourly archive box shows no caption: totaliser 1's goes to its row label.
    void caption_rule(QWidget& box);
};
