// The value detail panels of the screen of one process value (screen group 3): one of five small panels
// stands over the top left corner of the value's display screens frame (33) and edits the value itself.
// Which one the screen lists follows the value: 34 a measured value of a main application (tag, unit
// and the input it is read from), 35 a computed one (tag and unit), 36 the distance to steam saturation
// (its caption, unit and a fixed explanation), 37 an auxiliary value read from an input (symbol, tag,
// type, unit and input) and 38 a computed auxiliary value (symbol, tag, type, unit handling, formula and
// unit). A change of the value's type rebuilds the screen, which exchanges 37 and 38.
#pragma once

#include "screens/measurement/formula_memo.h"
#include "shell/frames/section_frame.h"

namespace value_panels {

constexpr int width = 285;
constexpr int height = 243;

}  // namespace value_panels

// A panel at frame 33's left and top, in its grey box with its title.
class value_panel : public section_frame {
protected:
    value_panel(screen_window& child, sett& model, int section, platform::layout_tables rows);

    // A value that joins others on an input takes their unit, and an input may lock the unit: a change
    // of the input refreshes the whole panel, not only the input boxes.
    void answer(int code, const answer_slots& used) override;
};

// A measured value of a main application: its tag, its unit and the input it is read from.
class Tfr_sekcja_34 final : public value_panel {
public:
    static constexpr int section_number = 34;
    Tfr_sekcja_34(screen_window& child, sett& model);
};

// A computed value of a main application: its tag and its unit.
class Tfr_sekcja_35 final : public value_panel {
public:
    static constexpr int section_number = 35;
    Tfr_sekcja_35(screen_window& child, sett& model);
};

// The distance to steam saturation: only its unit is set here (its thresholds warn of saturation).
class Tfr_sekcja_36 final : public value_panel {
public:
    static constexpr int section_number = 36;
    Tfr_sekcja_36(screen_window& child, sett& model);
};

// An auxiliary value read from an input: its symbol, tag, type, unit (from a list or typed) and input.
class Tfr_sekcja_37 final : public value_panel {
public:
    static constexpr int section_number = 37;
    Tfr_sekcja_37(screen_window& child, sett& model);
};

// A computed auxiliary value: its symbol, tag, type, unit handling, formula (in the memo, or in the
// formula dialog that the button opens) and unit.
class Tfr_sekcja_38 final : public formula_memo_frame<value_panel> {
public:
    static constexpr int section_number = 38;
    Tfr_sekcja_38(screen_window& child, sett& model);
};
