// The platform's cell grid. Until the platform layer has its own, a minimal stand-in with the same
// interface lets the frames build and be tested.
#pragma once

#if __has_include("platform/cell_grid.h")
#include "platform/cell_grid.h"
#else
#include <QMouseEvent>
#include <QWidget>

#include <map>

#include "platform/events.h"

namespace platform {

// Texts and colours are kept in two sparse maps keyed by {column, row}, so a cell that was never
// set reads as an empty text on white. The column and row counts bound only the hit test in
// cell_at; lowering them drops no stored cell.
class cell_grid : public QWidget {
    Q_OBJECT
public:
    explicit cell_grid(QWidget* parent = nullptr) : QWidget(parent) {}
    int col_count() const { return cols_; }
    int row_count() const { return rows_; }
    void set_col_count(int n) { cols_ = n; }
    void set_row_count(int n) { rows_ = n; }
    int default_col_width() const { return col_width_; }
    // The width must stay above zero, as cell_at divides by it; the same holds for the row height.
    void set_default_col_width(int w) { col_width_ = w; }
    void set_default_row_height(int h) { row_height_ = h; }
    void set_fixed_rows(int) {}
    void set_fixed_cols(int) {}
    void set_show_selection(bool) {}
    void set_scroll_bars(bool) {}
    void set_vertical_centre(bool) {}
    QString cell(int col, int row) const
    {
        auto found = cells_.find({col, row});
        return found == cells_.end() ? QString() : found->second;
    }
    void set_cell(int col, int row, const QString& text) { cells_[{col, row}] = text; }
    QColor cell_color(int col, int row) const
    {
        auto found = colors_.find({col, row});
        return found == colors_.end() ? QColor(0xFF, 0xFF, 0xFF) : found->second;
    }
    void set_cell_color(int col, int row, const QColor& color) { colors_[{col, row}] = color; }
    bool cell_at(QPoint at, int& col, int& row) const
    {
        // Without this test a point just left of the grid would count as column 0, since -1 / 64
        // truncates to 0.
        if (at.x() < 0 || at.y() < 0)
            return false;
        // With the default sizes, (130, 50) gives column 2, row 2. An x of 320 gives column 5,
        // which is refused when there are five columns, though col and row have been written by
        // then.
        col = at.x() / col_width_;
        row = at.y() / row_height_;
        return col < cols_ && row < rows_;
    }
    mouse_handler<cell_grid> on_mouse_down;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        fire(on_mouse_down, *this, mouse_press{event->button(), int(event->position().x()), int(event->position().y())});
    }

private:
    int cols_ = 5, rows_ = 5, col_width_ = 64, row_height_ = 24;
    std::map<std::pair<int, int>, QString> cells_;
    std::map<std::pair<int, int>, QColor> colors_;
};

}  // namespace platform
#endif
