// Frame 42, the measurement inputs (screen group 4, right of frame 41): the six current inputs in the
// upper block and the three resistance-thermometer inputs below it, one column each under row labels
// that the columns share, and the three digital inputs in boxes that each hold the sub-frame of the
// input's mode, made when the input's mode changes and refreshed in place while it stays.
#pragma once

#include <array>

#include "shell/frames/sub_frames.h"

class Tfr_sekcja_42 : public sub_frame_host {
public:
    static constexpr int section_number = 42;
    static constexpr int first_digital_input = 10;
    static constexpr int digital_input_count = 3;

    Tfr_sekcja_42(screen_window& child, sett& model);

    // The upper block's columns, the thermometer columns, then per input the items they share, the
    // block activity on the row labels, and the digital inputs' sub-frames by their modes.
    void refresh_frame() override;

    // A row label serves the whole block: inputs 1 to 6 write it in column 1, inputs 7 to 9 in column 7.
    QLabel* caption_label_of(QWidget& control) override;

    // The sub-frames of inputs 10, 11 and 12 as the last refresh made them (null: none, or not yet).
    std::array<sub_frame*, digital_input_count> input_frames{};

protected:
    void complete_construction() override;
    // After a check box's refill: the cutoff's and the text message's captions move to their row labels
    // and the boxes show none.
    void after_dispatch(QWidget& used) override;

private:
    void fill(int input, char kind, std::uint8_t field);
    // Moves a check box's caption to a row label (`label`, null: none) and clears it on the box.
    void move_caption(int input, std::uint8_t field, const char* label, const char* second_label = nullptr);
    void make_input_frame(int input);
};
