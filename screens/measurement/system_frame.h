// One main measurement system (screen group 2): the part that frames 24 to 27 share (title, name,
// schematic, configurator button, system selector grid and intro text) and the refresh and selector
// renderer they share; each variant adds its own rows and says which of its controls are refreshed in
// which order.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/sett_fields_systems.h"
#include "screens/generated_rows.h"
#include "shell/frames/section_frame.h"

// A control of a variant's refresh: its kind letter and field.
struct system_control {
    char kind;
    std::uint8_t field;
};

// What a variant adds to the common part.
struct system_variant {
    std::span<const platform::layout_row> rows;     // besides the common part
    std::vector<system_control> edits;              // refreshed after the button, in this order
    std::vector<system_control> choices;            // check boxes and lists, refreshed after the selector
    bool centred_cells = false;                     // the selector's letters centred in their cells
};

class system_frame : public section_frame {
public:
    // Frame size of every variant.
    static constexpr int frame_width = 1019, frame_height = 610;

    // Title; intro text, picture, button; the variant's edits; the selector grid (filled when shown);
    // the variant's check boxes and lists.
    void refresh_frame() override;
    // The selector: one cell per listed system in one row, as many columns as cells, the current system
    // yellow, the letters always blue.
    void fill_grid(platform::cell_grid& grid) override;
    // The selector's cells all send, grey ones too, and an answer of 1 does not refill it.
    bool ignores_button_face_cells(const platform::cell_grid&) const override { return false; }
    bool refills_grid_on_change() const override { return false; }

protected:
    system_frame(screen_window& child, sett& model, int section, const system_variant& variant);

private:
    void fill(const system_control& control);

    const system_variant& variant_;
};

// The reference conditions block of frames 24 to 26: the rule with its title, the reference pressure
// and temperature side by side, then the reference properties one per line.
struct reference_block {
    std::uint8_t section;
    int rule_top;                            // the rule that the title is centred over ("Shape7")
    const char* title_label;                 // the title's name ("Label1", "Label3")
    int pair_top;                            // reference pressure and temperature
    bool divider;                            // the rule between the two ("Shape8")
    std::vector<std::uint8_t> properties;    // fields, one per line from Top 464
};
void add_reference_block(generated_rows& rows, const reference_block& block, int tab_order);

// An edit of a system frame with its caption label at `label_left` and, unless `unit` is false, its
// unit label right of it.
void add_system_edit(generated_rows& rows, std::uint8_t section, std::uint8_t field, int label_left, int left, int top,
                     int width, int tab_order, const char* caption, bool unit = true);
// A list with its caption label at `label_left`.
void add_system_list(generated_rows& rows, std::uint8_t section, std::uint8_t field, int label_left, int left, int top,
                     int width, int tab_order, const char* caption);
// A check box (17 pixels high).
void add_system_check(generated_rows& rows, std::uint8_t section, std::uint8_t field, int left, int top, int width,
                      int tab_order, const char* caption);
// A grey horizontal or vertical rule, and a grey bold title to be centred over a rule.
void add_rule(generated_rows& rows, const char* name, int left, int top, int width, int height);
void add_title(generated_rows& rows, const char* name, int rule_top, const char* caption);
