/*
 * Shows two lists of entries held by the model, media and characteristics, and turns a click on a
 * name into a click on its item. The field in a grid's object name says which list it is, so one
 * fill method and one mouse handler serve both. A refresh settles each grid's visibility, clears
 * it below the header and fills it only when it is not hidden. Grid row and model row are the same
 * number, counted from 1, and the filling and the click handler both rely on that.
 */
#include "screens/functions/tfr_sekcja_55.h"

#include "model/sett_fields_media_admin.h"
#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/text_codes.h"
#include "screens/generated_rows.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

namespace {

using K = platform::component_kind;
constexpr std::uint8_t section = Tfr_sekcja_55::section_number;
constexpr int frame_width = 888, frame_height = 629;

using namespace media_field;
using common_field::intro;
using field = std::uint8_t;
// A list's cells: instance 1 the name, then the symbol (media only) and the size.
constexpr std::uint8_t name_instance = 1;

// The arguments are not in the order of the id's members: the field comes first here and last in
// the id.
constexpr item_id item(field f, std::uint8_t row = 0, std::uint8_t instance = 0) { return {section, row, instance, f}; }

// A list of one header row and rows of 30 pixels in the button face, with black lines and both scroll bars.
constexpr const char* list_look =
    "rows=17;fixed-rows=1;fixed-cols=0;row-height=30;background=clBtnFace;lines=both-black;scroll=both";

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::shape, "Shape1", 5, 5, 406, 576, -1, {}, "pen=clGray/5;brush=clear");
        r.add(K::shape, "Shape2", 421, 5, 349, 576, -1, {}, "pen=clGray/5;brush=clear");
        r.add(K::label, "Label1", 20, 0, 0, 0, -1, " MENEDŻER MEDIÓW ", "bold;color=clGray");
        r.add(K::label, "Label2", 436, 0, 0, 0, -1, " MENEDŻER CHARAKTERYSTYK ", "bold;color=clGray");
        r.add(K::cell_grid, control_name('h', item(media_list)), 20, 20, 377, 521, -1, {},
              std::string(list_look) + ";cols=3");
        r.add(K::button, control_name('g', item(add_medium)), 108, 546, 200, 25, 0, "DODAJ NOWE");
        r.add(K::cell_grid, control_name('h', item(characteristics_list)), 436, 20, 320, 521, -1, {},
              std::string(list_look) + ";cols=2");
        r.add(K::button, control_name('g', item(add_characteristic)), 496, 546, 200, 25, 1, "DODAJ NOWĄ");
        r.add(K::label, companion_name('a', 'l', item(free_bytes)), 776, 500, 0, 0, -1, "Wolna pamięć");
        r.add(K::edit, control_name('a', item(free_bytes)), 776, 519, 112, 21, -1, {}, "readonly;background=clBtnFace");
        r.add(K::memo, control_name('a', item(intro)), 0, frame_height - 43, frame_width, 43, -1, {},
              "readonly;border=0;background=clBtnFace;scroll=vertical");
        return r;
    }();
    return rows;
}

// The designed column widths of each list.
constexpr int media_columns[] = {252, 60, 60};
// One width for each column, given by position, so the number of entries must agree with cols in
// the table: two here and three for the media. The widths add up to 315 in a grid of 320, and to
// 372 in one of 377.
constexpr int characteristics_columns[] = {255, 60};

// Gives null when the frame has no such grid; both callers test for it.
platform::cell_grid* list_of(QWidget* frame, field f)
{
    return platform::find_component_as<platform::cell_grid>(frame, QString::fromStdString(control_name('h', item(f))));
}

// The reverse of control_name: it reads the field back from the grid's name, so renaming a grid
// would break both filling and clicking.
field list_field(const platform::cell_grid& grid)
{
    return static_cast<field>(names::item_id_of(grid.objectName().toStdString()).field);
}

// Every cell below the header empty in the button face, and the default cursor.
void clear_rows(platform::cell_grid& grid)
{
    // Starts below the fixed rows, so the header keeps its texts.
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
        for (int column = 0; column < grid.col_count(); ++column) {
            grid.set_cell(column, row, QString());
            grid.set_cell_color(column, row, platform::colors::btn_face);
        }
    grid.set_cell_cursor(Qt::ArrowCursor);
}

}  // namespace

Tfr_sekcja_55::Tfr_sekcja_55(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {})
{
    resize(frame_width, frame_height);
    // The widths can be set only now, as the base constructor has been given the table from which
    // the grids are made.
    auto set_widths = [this](field f, std::span<const int> widths) {
        if (auto* grid = list_of(this, f))
            for (std::size_t c = 0; c < widths.size(); ++c) grid->set_col_width(int(c), widths[c]);
    };
    set_widths(media_list, media_columns);
    set_widths(characteristics_list, characteristics_columns);
}

void Tfr_sekcja_55::refresh_frame()
{
    fill_control(control_name('a', item(intro)).c_str());
    fill_control(control_name('a', item(free_bytes)).c_str());
    for (field f : {media_list, characteristics_list}) {
        platform::cell_grid* grid = list_of(this, f);
        if (!grid)
            continue;
        show_param_grid(grid);
        // Done for a hidden grid too, so entries from an earlier refresh do not come back when it
        // is shown again.
        clear_rows(*grid);
        if (!grid->isHidden())
            fill_grid(*grid);
    }
    fill_control(control_name('g', item(add_medium)).c_str());
    fill_control(control_name('g', item(add_characteristic)).c_str());
}

void Tfr_sekcja_55::fill_grid(platform::cell_grid& grid)
{
    const byte_list layout = model.get_grid_layout();
    if (layout.empty())
        return;
    const int entries = layout[0];
    // The header, the entries and one blank row at the end: 3 entries give 5 rows, with row 0 the
    // header, 1 to 3 the names and 4 empty. When the layout is empty the method has already
    // returned, and the row count stays as it was.
    grid.set_row_count(entries + 2);
    const field f = list_field(grid);
    for (int row = 1; row <= entries; ++row) {
        std::uint8_t flags = 0;
        const std::string name = model.query_item(item(f, std::uint8_t(row), name_instance), flags);
        // An entry that is not shown keeps its row but has its name emptied, so the entries after
        // it do not move up and their row numbers still match the model's. The empty name also
        // makes the row ignore clicks.
        if (!(flags & item_shown)) {
            grid.set_cell(0, row, QString());
            grid.set_cell_color(0, row, platform::colors::btn_face);
            continue;
        }
        const bool enabled = flags & item_enabled;
        grid.set_cell_cursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (name.empty())
            continue;
        grid.set_cell(0, row, platform::from_model_text(cell_markup(name, enabled ? "clBlue" : "clBlack", uncentred_cells)));
        for (int column = 1; column < grid.col_count(); ++column) {
            std::uint8_t column_flags = 0;
            // Column 1 asks for instance 2 and column 2 for instance 3. The characteristics have
            // two columns, so for them only instance 2 is asked.
            const std::string text =
                model.query_item(item(f, std::uint8_t(row), std::uint8_t(name_instance + column)), column_flags);
            grid.set_cell(column, row, platform::from_model_text(text));
        }
    }
}

// Only a cell with text in column 0 below the header reaches the model; the blank last row and
// entries not shown stop at the test for an empty cell. The row goes into the item id unchanged,
// as fill_grid used it. The mouse button is passed along and does not change which item is
// clicked.
void Tfr_sekcja_55::hh_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press)
{
    // Lives until the method returns, so the model's click and the answer to it both run within
    // it.
    handler_scope scope;
    const auto at = grid.cell_at(QPoint(press.x, press.y));
    if (!at || at->col != 0 || at->row < 1 || grid.cell(0, at->row).isEmpty())
        return;
    const item_id clicked = item(list_field(grid), std::uint8_t(at->row), name_instance);
    answer(model.click_item(clicked, press.secondary()), {.grid = &grid});
}
