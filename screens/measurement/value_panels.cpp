#include "screens/measurement/value_panels.h"

#include <string>

#include "model/sett_fields_values.h"
#include "screens/generated_rows.h"
#include "screens/measurement/inputs_layout.h"
#include "screens/measurement/systems_layout.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace vf = value_field;

// The frame whose left and top the panels take: the value's display screens.
constexpr int display_screens_frame = 33;

// The rows of each panel are in the order it is filled. "ss" stands for the section.
const platform::layout_row box_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 280, 238, -1, "", inputs::border},
};

// The title, centred over the box by the interface texts.
platform::layout_row title_row(const char* design_caption)
{
    return {K::label, "Label1", "", 20, 0, 0, 0, -1, design_caption, systems::title};
}
const platform::layout_row title_34[] = {title_row(" WYNIK POMIAROWY ")};
const platform::layout_row title_35[] = {title_row(" WYNIK OBLICZANY ")};
const platform::layout_row title_36[] = {title_row(" NASYCENIE PARY ")};
const platform::layout_row title_37[] = {title_row(" WYNIK DODATKOWY ")};
const platform::layout_row title_38[] = {title_row(" WYNIK DODATKOWY ")};

// A main application's value: its tag (captioned with the value's name) and its unit.
const generated_rows& tag_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_companion('e', 'l', vf::tag), 15, 23, 0, 0, -1, "A.TD");
        r.add(K::edit, panel_name('e', vf::tag), 69, 20, 200, 21, 0);
        return r;
    }();
    return rows;
}
const generated_rows& unit_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_companion('d', 'l', vf::unit_list), 15, 49, 0, 0, -1, "Jednostka");
        r.add(K::combo_box, panel_name('d', vf::unit_list), 148, 46, 121, 21, 1);
        return r;
    }();
    return rows;
}

// The steam saturation: its caption in place of a tag, the unit, then the fixed explanation.
const generated_rows& saturation_caption_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_name('a', vf::tag), 15, 23, 0, 0, -1, "A.NP Nasycenie pary");
        return r;
    }();
    return rows;
}
const generated_rows& saturation_note_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::memo, panel_name('a', vf::special_value_note), 15, 80, 254, 146, -1, "", systems::intro_memo);
        return r;
    }();
    return rows;
}

constexpr int input_count = 12;
constexpr int inputs_per_row = 6;
// The first column is wider: input 1 is captioned with the input's name ("IN1", "WE1").
constexpr int input_lefts[inputs_per_row] = {5, 56, 98, 140, 182, 224};
constexpr int input_widths[inputs_per_row] = {50, 40, 40, 40, 40, 40};

// The input the value is read from: a box of twelve check boxes, inputs 1 to 6 in the upper row.
void add_inputs(generated_rows& rows, int top, int first_row_top, int tab_order)
{
    const std::string set = panel_name('d', vf::input_assignment);
    rows.add(K::group_box, set, "", 12, top, 266, 74, tab_order, "Przypisanie do wejścia pomiarowego WE", "");
    for (int i = 0; i < input_count; ++i)
        rows.add(K::check_box, names::member(set, i), set, input_lefts[i % inputs_per_row],
                 i < inputs_per_row ? first_row_top : 49, input_widths[i % inputs_per_row], 17, i,
                 std::to_string(i + 1), "");
}

const generated_rows& measured_inputs_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        add_inputs(r, 77, 21, 2);
        return r;
    }();
    return rows;
}

// An auxiliary value: symbol, tag, type and its unit as a list or typed text at one place (the model
// shows one of them), `unit_top` from the top; then, when computed, the unit handling, the formula and
// its button, else the input it is read from.
generated_rows auxiliary_rows(int unit_top, bool computed)
{
    generated_rows r;
    r.add(K::label, panel_companion('e', 'l', vf::symbol), 15, 22, 0, 0, -1, "A.");
    r.add(K::edit, panel_name('e', vf::symbol), 51, 19, 54, 21, 0);
    r.add(K::edit, panel_name('e', vf::tag), 111, 19, 164, 21, 1);
    r.add(K::label, panel_companion('e', 'l', vf::typed_unit), 15, unit_top + 3, 0, 0, -1, "Jednostka");
    r.add(K::edit, panel_name('e', vf::typed_unit), 154, unit_top, 121, 21, 6);
    r.add(K::label, panel_companion('d', 'l', vf::type), 15, 49, 0, 0, -1, "Tryb");
    r.add(K::combo_box, panel_name('d', vf::type), 91, 46, 184, 21, 2);
    r.add(K::label, panel_companion('d', 'l', vf::unit_list), 15, unit_top + 3, 0, 0, -1, "Jednostka");
    r.add(K::combo_box, panel_name('d', vf::unit_list), 154, unit_top, 121, 21, 7);
    if (computed) {
        r.add(K::label, panel_companion('d', 'l', vf::ignore_units), 15, 78, 0, 0, -1, "Uwzględnianie jednostek___");
        r.add(K::combo_box, panel_name('d', vf::ignore_units), 157, 75, 118, 21, 3);
        r.add(K::memo, panel_name('e', vf::formula), 17, 104, 257, 73, 4, "",
              "font=Tahoma;font-size=16;scroll=vertical");
        r.add(K::button, panel_name('g', vf::change_formula), 45, 182, 200, 25, 5, "ZMIEŃ FORMUŁĘ");
    } else {
        add_inputs(r, 102, 19, 8);
    }
    return r;
}

const generated_rows& measured_auxiliary_rows()
{
    static const generated_rows rows = auxiliary_rows(73, false);
    return rows;
}

const generated_rows& computed_auxiliary_rows()
{
    static const generated_rows rows = auxiliary_rows(212, true);
    return rows;
}

}  // namespace

value_panel::value_panel(screen_window& child, sett& model, int section, platform::layout_tables rows)
    : section_frame(child, model, section, rows, {.anchor = display_screens_frame})
{
    resize(value_panels::width, value_panels::height);
}

void value_panel::answer(int code, const answer_slots& used)
{
    section_frame::answer(used.checkset && code == answer_value_changed ? answer_items_changed : code, used);
}

Tfr_sekcja_34::Tfr_sekcja_34(screen_window& child, sett& model)
    : value_panel(child, model, section_number, {box_rows, title_34, tag_rows(), unit_rows(), measured_inputs_rows()})
{
}

Tfr_sekcja_35::Tfr_sekcja_35(screen_window& child, sett& model)
    : value_panel(child, model, section_number, {box_rows, title_35, tag_rows(), unit_rows()})
{
}

Tfr_sekcja_36::Tfr_sekcja_36(screen_window& child, sett& model)
    : value_panel(child, model, section_number,
                  {box_rows, title_36, saturation_caption_rows(), unit_rows(), saturation_note_rows()})
{
}

Tfr_sekcja_37::Tfr_sekcja_37(screen_window& child, sett& model)
    : value_panel(child, model, section_number, {box_rows, title_37, measured_auxiliary_rows()})
{
}

Tfr_sekcja_38::Tfr_sekcja_38(screen_window& child, sett& model)
    : formula_memo_frame(child, model, section_number, {box_rows, title_38, computed_auxiliary_rows()})
{
}
