// The measurement-system wizard: the modal dialog of the application configurator. It shows the title of
// the main application, the current question with its options, the installation picture and the BACK
// and NEXT (COMPLETE, ADD ON) buttons; every text comes from the model.
#pragma once

#include "platform/controls.h"
#include "shell/frames/dialog_frame.h"

class Tfr_sekcja_57 final : public dialog_frame {
public:
    static constexpr int section_number = popup_configurator;

    Tfr_sekcja_57(screen_window& child, sett& model);

    void refresh_frame() override;
    // The question takes its own filler, also when an answer of 0 or 1 refills it.
    void fill_radio_set(QWidget& group) override;

    // The question: its options as the group's items, one column below ten options and two from ten on.
    void show_param_radiogroup(platform::radio_group& group);
    void dd_Click(platform::radio_group& group);

private:
    platform::radio_group* question_;
};
