#include "screens/measurement/tfr_sekcja_22.h"

#include "model/sett_fields_systems.h"
#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/generated_rows.h"
#include "screens/measurement/systems_layout.h"

namespace {

using K = platform::component_kind;
constexpr std::uint8_t section = Tfr_sekcja_22::section_number;
constexpr int frame_width = 1021, frame_height = 557;

using namespace systems_results_field;
using common_field::intro;
using field = std::uint8_t;

constexpr item_id item(int instance, field f)
{
    return {section, 0, std::uint8_t(instance), f};
}

const platform::layout_row frame_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 1011, 376, -1, "", systems::border},
    {K::shape, "Shape2", "", 340, 5, 340, 376, -1, "", systems::border},
    {K::shape, "Shape3", "", 5, 391, 1011, 118, -1, "", systems::border},
    {K::shape, "Shape4", "", 340, 391, 340, 118, -1, "", systems::border},
    // Between the own values and the added values, across the main systems.
    {K::shape, "Shape5", "", 5, 289, 1011, 1, -1, "", systems::border},
    {K::label, "Label1", "", 20, 0, 0, 0, -1, " UKŁADY POMIAROWE ", systems::title},
    {K::label, "Label2", "", 20, 386, 0, 0, -1, " UKŁADY POMOCNICZE ", systems::title},
};

const std::array<int, 3> column_lefts{15, 350, 685};

// A main system's column: link, picture, the grids of its own and added values, the add button.
const generated_rows& main_rows()
{
    static const generated_rows rows = [] {
        generated_rows made;
        add_twin_columns(made, column_lefts, [](generated_rows& r, int x, int i) {
            r.add(K::label, control_name('b', item(i, system_link)), x + 16, 15, 0, 0, -1,
                  std::string(1, systems::letter(i, false)) + ". Opis układu");
            r.add(K::lcd_picture, control_name('f', item(i, picture)), x, 35, 320, 160, -1);
            r.add(K::cell_grid, control_name('h', item(i, own_values)), x - 2, 200, 324, 84, -1, {}, systems::value_grid_2x8);
            r.add(K::cell_grid, control_name('h', item(i, added_values)), x - 2, 297, 324, 44, -1, {},
                  systems::value_grid_1x8);
            r.add(K::button, control_name('g', item(i, add_to_main)), x + 60, 346, 200, 25, i - 1, "DODAJ WYNIK");
        });
        return made;
    }();
    return rows;
}

// An auxiliary system's column: caption label and name, the grid of its values, the add button.
const generated_rows& auxiliary_rows()
{
    static const generated_rows rows = [] {
        generated_rows made;
        add_twin_columns(made, column_lefts, [](generated_rows& r, int x, int i) {
            r.add(K::label, companion_name('e', 'l', item(i, auxiliary_name)), x + 16, 404, 0, 0, -1,
                  std::string(1, systems::letter(i, true)) + ".");
            r.add(K::edit, control_name('e', item(i, auxiliary_name)), x + 60, 401, 200, 21, 3 + (i - 1) * 2);
            r.add(K::cell_grid, control_name('h', item(i, auxiliary_values)), x - 2, 426, 324, 44, -1, {},
                  systems::value_grid_1x8);
            r.add(K::button, control_name('g', item(i, add_to_auxiliary)), x + 60, 474, 200, 25, 4 + (i - 1) * 2,
                  "DODAJ WYNIK");
        });
        return made;
    }();
    return rows;
}

const std::string intro_memo = control_name('a', item(0, intro));
const platform::layout_row memo_rows[] = {
    {K::memo, intro_memo.c_str(), "", 0, frame_height - systems::memo_height, frame_width, systems::memo_height, -1, "",
     systems::intro_memo},
};

}  // namespace

Tfr_sekcja_22::Tfr_sekcja_22(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows, main_rows(), auxiliary_rows(), memo_rows}, {})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_22::refresh_frame()
{
    auto fill = [this](char kind, item_id id) { fill_control(control_name(kind, id).c_str()); };
    for (int i = 1; i <= 3; ++i)
        fill('e', item(i, auxiliary_name));
    for (int i = 1; i <= 3; ++i)
        fill('f', item(i, picture));
    for (field f : {add_to_main, add_to_auxiliary})
        for (int i = 1; i <= 3; ++i)
            fill('g', item(i, f));
    fill('a', item(0, intro));
    for (int i = 1; i <= 3; ++i)
        fill('b', item(i, system_link));
    // A hidden grid keeps its cleared cells and is not filled.
    for (field f : {own_values, added_values, auxiliary_values})
        for (int i = 1; i <= 3; ++i)
            if (auto* grid = platform::find_component_as<platform::cell_grid>(this, QString::fromStdString(control_name('h', item(i, f))))) {
                clear_cells(*grid);
                fill_control(grid);
            }
}

void Tfr_sekcja_22::fill_grid(platform::cell_grid& grid)
{
    clear_cells(grid);
    section_frame::fill_grid(grid);
}
