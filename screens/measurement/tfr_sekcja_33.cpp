/*
 * Creates the frame's controls from a table of rows and fills them by name on each refresh. The
 * names are derived from item ids, so the table, the refresh order and the constructor find the
 * same control through the same field number. A refresh fills the single controls first, then
 * handles the two grids one at a time. Filling places cells by index, and cell_number turns a row
 * and column back into a number that starts at 1.
 */
#include "screens/measurement/tfr_sekcja_33.h"

#include "model/sett_fields_values.h"
#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/generated_rows.h"
#include "screens/measurement/systems_layout.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
constexpr std::uint8_t section = Tfr_sekcja_33::section_number;
constexpr int frame_width = 906, frame_height = 656;

using namespace value_screens_field;
using common_field::intro;
// Also the number of members in the primary set. The screens' fields must be consecutive from
// first_variant, for they are reached as first_variant + k.
constexpr int variants = 7;
// Must equal cols in the value grid's row below, since placing and numbering the cells both rest
// on it.
constexpr int values_per_row = 13;
constexpr int listed_values = 25;   // the last place of the second row stays empty

constexpr item_id item(std::uint8_t f)
{
    return {section, 0, 0, f};
}

// The value's screens, top to bottom, each a check box with its caption left of the box; the primary
// set's members stand on the same rows.
constexpr const char* variant_captions[variants] = {"Odczyt duży", "Trend",    "Bargraf",       "Sumatory",
                                                    "Sum. przekr.", "Min, max", "Min, max (bar)"};
constexpr int variant_top = 372, variant_step = 16, caption_box_width = 150;

// The current value in the main archive's values and in the hourly archive's.
constexpr std::uint8_t archive_fields[] = {main_archive, hourly_archive};
// Paired by index with archive_fields, so both arrays need the same order.
constexpr const char* archive_captions[] = {"Archiwizuj ten wynik w archiwum wyników chwilowych",
                                            "Archiwizuj ten wynik w archiwum sumatorów i wartości średnich"};

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::shape, "Shape1", 5, 253, 280, 252, -1, {}, "pen=clGray/5;brush=clear");
        // Where the value detail panel, the thresholds and the totalisers stand.
        r.add(K::shape, "Shape2", 5, 5, 280, 238, -1, {}, "pen=clGray/5;brush=clear;hidden");
        r.add(K::shape, "Shape3", 290, 5, 616, 262, -1, {}, "pen=clGray/5;brush=clear;hidden");
        r.add(K::shape, "Shape4", 290, 277, 616, 182, -1, {}, "pen=clGray/5;brush=clear;hidden");
        r.add(K::label, "Label1", 20, 248, 0, 0, -1, " PLANSZE INDYWIDUALNE ", systems::title);
        r.add(K::memo, control_name('a', item(intro)), 0, frame_height - systems::memo_height, frame_width,
              systems::memo_height, -1, {}, systems::intro_memo);
        r.add(K::cell_grid, control_name('h', item(common_field::system_selector)), 41, 521, 244, 44, -1, {},
              "cols=6;rows=1;col-width=40;row-height=40;lines=both");
        // The size follows from the cells plus 4 pixels: 13 * 40 + 4 = 524 wide and 2 * 40 + 4 =
        // 84 high.
        r.add(K::cell_grid, control_name('h', item(values_grid)), 290, 521, 524, 84, -1, {},
              "cols=13;rows=2;col-width=40;row-height=40;lines=both");
        // One counter runs through all the input controls, so the order of the rows is the tab
        // order: 0 to 3 up to the auto box, 4 to 10 the screens, 11 to 17 the set's members, 18
        // and 19 the archive boxes.
        int tab = 0;
        r.add(K::label, companion_name('d', 'l', item(format)), 15, 268, 0, 0, -1, "Rozdz.");
        r.add(K::combo_box, control_name('d', item(format)), 154, 265, 121, 21, tab++);
        r.add(K::label, companion_name('e', 'l', item(bar_full)), 15, 296, 0, 0, -1, "Bar 0%");
        r.add(K::edit, control_name('e', item(bar_full)), 154, 293, 121, 21, tab++);
        r.add(K::label, companion_name('e', 'l', item(bar_zero)), 15, 320, 0, 0, -1, "Bar 100%");
        r.add(K::edit, control_name('e', item(bar_zero)), 154, 317, 121, 21, tab++);
        r.add(K::check_box, control_name('c', item(auto_browse)), 15, 348, caption_box_width, 17, tab++, "Auto");
        for (int k = 0; k < variants; ++k)
            r.add(K::check_box, control_name('c', item(std::uint8_t(first_variant + k))), 15,
                  variant_top + variant_step * k, caption_box_width, 17, tab++, variant_captions[k]);
        const std::string set = control_name('d', item(primary));
        // A little wider than designed, so that the caption "Domyślna" fits.
        r.add(K::group_box, set, "", 185, 357, 70, 135, -1, "Domyślna", "");
        // Tops here are relative to the set: 357 + 15 = 372 puts the first member level with the
        // first screen box, and the seventh lands on 468 like the seventh screen. Moving the set
        // or changing the step must keep this match.
        for (int m = 1; m <= variants; ++m)
            r.add(K::check_box, names::member(set, m - 1), set, 22, 15 + variant_step * (m - 1), 17, 17, tab++, "", "");
        for (int a = 0; a < 2; ++a)
            r.add(K::check_box, control_name('c', item(archive_fields[a])), 290, 465 + 23 * a, 524, 17, tab++,
                  archive_captions[a]);
        return r;
    }();
    return rows;
}

// The controls in the order of a refresh before the set and the memo.
std::vector<std::string> refresh_order()
{
    std::vector<std::string> names = {control_name('d', item(format)), control_name('e', item(bar_full)),
                                      control_name('e', item(bar_zero)), control_name('c', item(auto_browse))};
    for (int k = 0; k < variants; ++k) names.push_back(control_name('c', item(std::uint8_t(first_variant + k))));
    for (std::uint8_t f : archive_fields) names.push_back(control_name('c', item(f)));
    // The set is filled as a whole under its own name; its members are not listed.
    names.push_back(control_name('d', item(primary)));
    names.push_back(control_name('a', item(intro)));
    return names;
}

// Reads the field back from the object name. Both grids share the section and the letter 'h', so
// the field alone tells them apart, and a grid with another field is treated as the system
// selector.
bool is_values_grid(const platform::cell_grid& grid)
{
    return names::item_id_of(grid.objectName().toStdString()).field == values_grid;
}

}  // namespace

Tfr_sekcja_33::Tfr_sekcja_33(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
    // The auto-browse and screen boxes name their rows: caption left, box at the right edge.
    for (int k = -1; k < variants; ++k) {
        // k = -1 stands for the auto box, whose field is named separately from the run of screens.
        const std::uint8_t f = k < 0 ? std::uint8_t(auto_browse) : std::uint8_t(first_variant + k);
        if (auto* box = platform::find_component_as<QWidget>(this, QString::fromStdString(control_name('c', item(f)))))
            box->setLayoutDirection(Qt::RightToLeft);
    }
}

void Tfr_sekcja_33::refresh_frame()
{
    // Built once, as the names depend on constants alone.
    static const std::vector<std::string> order = refresh_order();
    for (const std::string& name : order) fill_control(name.c_str());
    for (std::uint8_t f : {std::uint8_t(common_field::system_selector), std::uint8_t(values_grid)})
        if (auto* grid = platform::find_component_as<platform::cell_grid>(
                this, QString::fromStdString(control_name('h', item(f))))) {
            // The layout is later asked of the model without naming a grid, so it rests on the
            // model's state at that moment. Keep each grid's show and fill together instead of
            // showing both first.
            show_param_grid(grid);
            clear_cells(*grid);
            // isHidden tells whether the grid itself was hidden; isVisible would also be false
            // while a parent is not yet shown, and the grid would then stay empty.
            if (!grid->isHidden()) fill_grid(*grid);
        }
}

void Tfr_sekcja_33::fill_grid(platform::cell_grid& grid)
{
    // Cleared again when an answer refills the clicked grid: a shorter list leaves no cells behind.
    clear_cells(grid);
    byte_list layout = model.get_grid_layout();
    // layout[0] is read below, so an empty layout has to end here, leaving the grid cleared.
    if (layout.empty()) return;
    if (!is_values_grid(grid)) {
        fill_cells(grid, {.style = lower_centred_cells}, layout[0], [](int index, int& row, int& column) {
            row = 0;
            column = index;
            return true;
        });
        return;
    }
    // Index 15 goes to row 1, column 2. Index 25 would be row 1, column 12, and is refused by the
    // returned false.
    fill_cells(grid, {}, layout[0], [](int index, int& row, int& column) {
        row = index / values_per_row;
        column = index % values_per_row;
        return index < listed_values;
    });
}

int Tfr_sekcja_33::cell_number(const platform::cell_grid& grid, int row, int column) const
{
    // The reverse of the placing above: row 1, column 2 gives 13 + 2 + 1 = 16, the cell of index
    // 15. The selector has a single row, so its number is column + 1.
    return row * (is_values_grid(grid) ? values_per_row : 8) + column + 1;
}
