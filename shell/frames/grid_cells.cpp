// The grids of the frames: cell numbering of a click, the common cell renderer and its variants, and
// the one-row grids that frames build at run time inside a scroll box.
#include <QCursor>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/text_codes.h"
#include "shell/binding/fillers.h"
#include "shell/frames/bound_host.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

// Eight numbers to a row, counted from 1: row 1, column 2 is cell 11. This is the inverse of the
// placement in fill_grid, where index 10 lands on that same cell and asks for item 11, so an
// override of one has to match the other.
int bound_host::cell_number(const platform::cell_grid& grid, int row, int column) const
{
    (void)grid;
    return row * 8 + column + 1;
}

void bound_host::hh_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press)
{
    // Held until the answer has been handled, so that a deferred reaction waits for this handler
    // to return.
    handler_scope scope;
    auto at = grid.cell_at(QPoint(press.x, press.y));
    if (!at)
        return;   // a click outside every cell sends nothing
    const int row = at->row, column = at->col;
    // The colour doubles as the mark of a cell that takes no click: fill_cells paints hidden cells
    // in button face, and no other record of them is kept.
    if (ignores_button_face_cells(grid) && grid.cell_color(column, row) == platform::colors::btn_face)
        return;
    int cell = cell_number(grid, row, column);
    // The common numbering starts at 1, so this only stops cells that an overriding numbering maps
    // to no cell.
    if (cell <= 0)
        return;
    answer(model.click_item(names::cell_id(grid.objectName().toStdString(), cell), press.secondary()), {.grid = &grid});
}

void bound_host::fill_grid(platform::cell_grid& grid)
{
    byte_list layout = model.get_grid_layout();
    if (layout.empty())
        return;
    // With a first layout byte of 12, indices 0 to 7 fill row 0 and indices 8 to 11 fill columns 0
    // to 3 of row 1.
    fill_cells(grid, {}, layout[0], [](int index, int& row, int& column) {
        row = index < 8 ? 0 : 1;
        column = index < 8 ? index : index - 8;
        return true;
    });
}

void bound_host::fill_cells(platform::cell_grid& grid, const fill_rules& rules, int count,
                            const std::function<bool(int index, int& row, int& column)>& place)
{
    const std::string name = grid.objectName().toStdString();
    // Has to precede the loop, which skips cells beyond the column count. Five cells of width 60
    // make the grid 304 wide.
    if (rules.columns_follow_cell_count) {
        grid.set_col_count(count);
        grid.resize(count * grid.default_col_width() + 4, grid.height());
    }
    for (int i = 0; i < count; ++i) {
        int row = 0, column = 0;
        if (!place(i, row, column))
            break;
        // A cell outside the grid is passed over without asking its item, but the numbering goes
        // on: the item number follows the index, not the count of cells drawn.
        if (row >= grid.row_count() || column >= grid.col_count())
            continue;
        // The cell's hint is asked as every filler asks it, but a cell does not show it.
        const auto [hint, caption, flags] = ask_item(model, names::cell_id(name, i + 1));
        const bool shown = flags & item_shown, enabled = flags & item_enabled;
        if (rules.reset_every_cell) {
            grid.set_cell(column, row, QString());
            grid.set_cell_color(column, row, platform::colors::window);
        }
        if (rules.reset_shown_cells && shown)
            grid.set_cell_color(column, row, platform::colors::window);
        const char* colour = rules.text_always_enabled || enabled ? "clBlue" : "clBlack";
        // The cursor belongs to the whole grid, so each deciding cell overwrites the choice of the
        // one before. If only the last shown cell is enabled, the grid ends with the hand.
        if ((shown || rules.hidden_cells_decide_cursor) && !rules.cursor_untouched)
            grid.set_cell_cursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Text and colour are both reset, as the cell may have been shown at the previous fill;
        // the button face also makes the click handlers ignore it.
        if (!shown) {
            grid.set_cell(column, row, QString());
            grid.set_cell_color(column, row, platform::colors::btn_face);
            continue;
        }
        const bool yellow = flags & item_highlighted;
        if (yellow)
            grid.set_cell_color(column, row, platform::colors::yellow);
        // The old text stays, and the old colour too unless the highlight or a reset rule has just
        // changed it.
        if (caption.empty())
            continue;
        if (!yellow)
            grid.set_cell_color(column, row, platform::colors::window);
        grid.set_cell(column, row, platform::from_model_text(cell_markup(caption, colour, rules.style)));
    }
}

void bound_host::clear_cells(platform::cell_grid& grid)
{
    grid.clear_cells(platform::colors::btn_face);
    grid.set_cell_cursor(Qt::ArrowCursor);
}

// Rows are found by name and reused, so a repeated call refills existing grids and creates only
// those not there yet. A layout of 3 and 5 gives two grids, of three and five cells.
void bound_host::build_row_grids(QWidget& host, const row_rules& rules)
{
    const std::string host_name = host.objectName().toStdString();
    const auto [hint, caption, flags] = ask_item(model, names::item_id_of(host_name));
    platform::set_hint(&host, platform::from_model_text(hint));
    const bool shown = flags & item_shown;
    host.setVisible(shown);
    if (auto* label = platform::find_component_as<platform::label>(
            components_owner(), QString::fromStdString(names::companion(host_name, 'l')))) {
        label->set_caption(platform::from_model_text(caption));
        label->setVisible(shown);
    }
    // A hidden host keeps its rows and the rules stored earlier; they are hidden along with it.
    if (!shown)
        return;
    // Kept for refill_grid, which later gets only the clicked row and finds the rules through its
    // owner.
    row_hosts_[&host] = rules;
    // Read before any row is filled, because filling asks the model about other items, the cells.
    byte_list layout = model.get_grid_layout();
    for (std::size_t r = 0; r < layout.size(); ++r) {
        const int cells = layout[r];
        const QString name = QString::fromStdString(names::row_grid(host_name, int(r)));
        const int width = rules.column_width(int(r));
        auto* row = platform::find_component_as<platform::cell_grid>(&host, name);
        if (!row) {
            row = platform::create_component<platform::cell_grid>(&host, platform::client_area(&host), name);
            row->hide();
            row->set_default_col_width(width);
            row->set_default_row_height(40);
            row->set_fixed_rows(0);
            row->set_fixed_cols(0);
            row->set_row_count(1);
            row->set_scroll_bars(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
            // Rows are placed 43 apart but are 44 high, so neighbours share one pixel line. Row 2
            // with five cells of width 60 stands at 86 and is 304 wide.
            row->setGeometry(0, int(r) * 43, cells * width + 4, 44);
            row->set_col_count(cells);
            row->set_cell_cursor(Qt::ArrowCursor);
            row->set_vertical_center(true);
            // A row of no cells has nothing to show or click: drawn, it would be a sliver of border.
            row->setVisible(cells > 0);
            if (rules.mouse_down)
                row->on_mouse_down = rules.mouse_down;
            else
                row->on_mouse_down = [this](platform::cell_grid& sender, const platform::mouse_press& press) {
                    row_MouseDown(sender, press);
                };
        } else if (rules.resize_existing) {
            // Without this rule an existing row keeps its old column count, and fill_cells skips
            // the cells that no longer fit.
            row->set_col_count(cells);
            row->resize(cells * width + 4, row->height());
            row->setVisible(cells > 0);
        }
        fill_row(*row, rules, cells);
    }
    // Rows are numbered without gaps, so the first name not found ends the search. If the layout
    // shrinks from four rows to two, rows 2 and 3 go.
    if (rules.release_extra_rows)
        for (std::size_t r = layout.size(); r < 256; ++r) {
            auto* extra = platform::find_component(&host, QString::fromStdString(names::row_grid(host_name, int(r))));
            if (!extra)
                break;
            platform::release_component(extra);
        }
}

// Index and column are the same here, so column 4 shows item 5, the number row_MouseDown sends for
// it.
void bound_host::fill_row(platform::cell_grid& row, const row_rules& rules, int count)
{
    fill_cells(row, rules.cells, count, [](int index, int& r, int& column) {
                   r = 0;
                   column = index;
                   return true;
               });
}

void bound_host::row_MouseDown(platform::cell_grid& row, const platform::mouse_press& press)
{
    handler_scope scope;
    auto at = row.cell_at(QPoint(press.x, press.y));
    if (!at || row.cell_color(at->col, at->row) == platform::colors::btn_face)
        return;
    // Goes through answer_from_row because the answer may call for a rebuild, which would delete
    // this row while its own handler is still running.
    answer_from_row(model.click_item(names::cell_id(row.objectName().toStdString(), at->col + 1), press.secondary()),
                    {.grid = &row});
}

void bound_host::refill_grid(platform::cell_grid& grid)
{
    auto host = row_hosts_.find(platform::owner_of(&grid));
    // The row's present column count serves as the cell count; the layout is not read again.
    if (host != row_hosts_.end())
        fill_row(grid, host->second, grid.col_count());
    else {
        // Comes first because it may change whether the grid is shown, which the next test relies
        // on.
        show_param_grid(&grid);
        if (!grid.isHidden())
            fill_grid(grid);
    }
}
