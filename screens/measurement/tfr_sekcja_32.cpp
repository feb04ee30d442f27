#include "screens/measurement/tfr_sekcja_32.h"

#include "model/sett_fields_systems.h"
#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/generated_rows.h"
#include "screens/measurement/systems_layout.h"

namespace {

using K = platform::component_kind;
constexpr int frame_width = 357, frame_height = 437;

// One value a row of 24 pixels, in one column wider than the grid: a long caption is cut at the grid's
// edge, never scrolled or wrapped.
constexpr const char* own_values_grid = "cols=1;rows=17;col-width=325;row-height=24;lines=both";
constexpr const char* auxiliary_values_grid = "cols=1;rows=8;col-width=325;row-height=24;lines=both";

constexpr std::uint8_t section = Tfr_sekcja_32::section_number;
constexpr item_id item(std::uint8_t field) { return {section, 0, 0, field}; }
const std::string own_values = control_name('h', item(results_field::own_values));
const std::string auxiliary_values = control_name('h', item(results_field::auxiliary_values));
const std::string add_value = control_name('g', item(results_field::add_value));

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::shape, "Shape1", 0, 5, 181, 432, -1, "", systems::border);
        r.add(K::shape, "Shape2", 176, 5, 181, 246, -1, "", systems::border);
        r.add(K::label, "Label1", 20, 0, 0, 0, -1, " WYNIKI GŁÓWNE ", systems::title);
        r.add(K::label, "Label2", 196, 0, 0, 0, -1, " WYNIKI DODATKOWE ", systems::title);
        // The system's own values, then the auxiliary values given to it.
        r.add(K::cell_grid, own_values, 10, 15, 161, 412, -1, "", own_values_grid);
        r.add(K::cell_grid, auxiliary_values, 186, 15, 161, 196, -1, "", auxiliary_values_grid);
        r.add(K::button, add_value, 186, 216, 161, 25, 0, "DODAJ WYNIK");
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_32::Tfr_sekcja_32(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows()}, {.left = 662, .top = 0})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_32::refresh_frame()
{
    fill_control(add_value.c_str());
    // A hidden grid keeps its cleared rows and is not filled.
    for (const std::string& name : {own_values, auxiliary_values})
        if (auto* grid = platform::find_component_as<platform::cell_grid>(this, QString::fromStdString(name))) {
            clear_cells(*grid);
            fill_control(grid);
        }
    raise();
}

void Tfr_sekcja_32::fill_grid(platform::cell_grid& grid)
{
    // Cleared again when an answer refills the clicked grid: a shorter list leaves no rows behind.
    clear_cells(grid);
    byte_list layout = model.get_grid_layout();
    if (layout.empty())
        return;
    fill_cells(grid, {.style = results_cells}, layout[0], [](int index, int& row, int& column) {
        row = index;
        column = 0;
        return true;
    });
}

int Tfr_sekcja_32::cell_number(const platform::cell_grid&, int row, int column) const
{
    return column + row + 1;
}
