// The sub-frames of frame 42's digital inputs (10, 11 and 12), one for each mode: frequency (a
// characteristic by two points and a cutoff), pulse (the pulse weight and a cutoff) and two-state (the
// value and the reactions when closed and when open). Their items are input n's of section 42; frame 42
// makes the one of the input's mode at each of its refreshes and reacts to its answers.
#pragma once

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frames/sub_frames.h"

// What the sub-frames share: each refreshes its controls in an order of its own. A refresh after the
// first leaves the sub-frame as one made anew and refreshed once would be: frame 42 keeps a sub-frame
// whose input stays in the same mode rather than making its many widgets again.
class digital_input_frame : public sub_frame {
public:
    // One control of the refresh: its kind letter and field; an "=" label that follows the control's
    // enabled state.
    struct fill_step {
        char kind;
        std::uint8_t field;
        const char* follower = nullptr;
    };

    void refresh_frame() override;
    std::string language_form() const override { return form_; }

protected:
    digital_input_frame(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex,
                        platform::layout_tables layout, const char* form, const std::vector<fill_step>& order);

private:
    // What a refresh may leave behind on a control it hides (its enabled state, caption, text or list),
    // as the sub-frame had it before its first refresh.
    struct made_state {
        QPointer<QWidget> widget;
        bool enabled;
        QString text;
        QStringList items;
        int index;
    };
    void keep_made_states();
    void restore_made_states();
    void restore_hidden_lists();

    const char* form_;
    const std::vector<fill_step>& order_;
    std::vector<made_state> made_states_;
    bool refreshed_ = false;
};

// Mode letter "C".
class Tfr_sekcja_42_czest : public digital_input_frame {
public:
    Tfr_sekcja_42_czest(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex);
};

// Mode letter "D".
class Tfr_sekcja_42_impuls : public digital_input_frame {
public:
    Tfr_sekcja_42_impuls(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex);
};

// Mode letter "E": two columns, closed and open, under their titles; the open column's check boxes show
// no caption (the closed column's, left of their boxes, name the row).
class Tfr_sekcja_42_stan : public digital_input_frame {
public:
    Tfr_sekcja_42_stan(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex);

    // An open-column check box is filled without its caption.
    void fill_check_box(QWidget& box) override;

protected:
    void complete_construction() override;
};
