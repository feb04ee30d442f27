// A cell grid: cells holding the grid markup (grid_markup.h, no word wrap), per-cell background colours, fixed rows
// and columns, column widths and row heights, grid lines, vertically centred text, scroll bars when
// wanted, a cursor for the whole grid, the mapping of a point to a cell and a mouse-down event.
//
// Coordinates are client coordinates: inside the grid's border, as the mouse-down event gives them.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <vector>

#include "platform/events.h"

namespace platform {

struct cell_position {
    int col = 0;
    int row = 0;
    bool operator==(const cell_position&) const = default;
};

class cell_grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit cell_grid(QWidget* parent = nullptr);
    ~cell_grid() override;

    void set_col_count(int count);
    void set_row_count(int count);
    int col_count() const { return static_cast<int>(col_widths_.size()); }
    int row_count() const { return static_cast<int>(row_heights_.size()); }
    void set_fixed_cols(int count);
    void set_fixed_rows(int count);
    int fixed_cols() const { return fixed_cols_; }
    int fixed_rows() const { return fixed_rows_; }

    // The default width and height apply to every column and row, also those added later.
    void set_default_col_width(int width);
    void set_default_row_height(int height);
    int default_col_width() const { return default_col_width_; }
    int default_row_height() const { return default_row_height_; }
    void set_col_width(int col, int width);
    void set_row_height(int row, int height);
    int col_width(int col) const;
    int row_height(int row) const;

    // Cell contents in grid markup; an empty text shows nothing.
    void set_cell(int col, int row, const QString& markup);
    QString cell(int col, int row) const;
    // Background of a cell: the grid's colour (window) unless set; fixed cells default to button face.
    void set_cell_color(int col, int row, const QColor& color);
    QColor cell_color(int col, int row) const;
    // Every cell empty with the given background (the frames' clearing of a grid).
    void clear_cells(const QColor& color);

    // The colour of the grid's own cells and of the room beside them (the class library's Color).
    void set_color(const QColor& color);
    QColor color() const { return color_; }
    void set_grid_lines(bool vertical, bool horizontal, const QColor& color = QColor(0xC0, 0xC0, 0xC0));
    void set_vertical_center(bool on);   // on by default
    void set_scroll_bars(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical);
    void set_border(bool on);
    // The cursor over the cells.
    void set_cell_cursor(Qt::CursorShape shape);
    Qt::CursorShape cell_cursor() const;

    // The cell under a client point, or none when the point lies outside every cell or on a grid line.
    std::optional<cell_position> cell_at(QPoint client_point) const;
    // The client rectangle of a cell (after scrolling).
    QRect cell_rect(int col, int row) const;

    mouse_handler<cell_grid> on_mouse_down;   // client coordinates

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct cell_data {
        QString markup;
        QColor color;   // invalid: the default
        std::unique_ptr<QTextDocument> document;
    };
    cell_data* data(int col, int row);
    const cell_data* data(int col, int row) const;
    void relayout(int cols, int rows);
    void update_scroll_ranges();
    int col_left(int col) const;    // before scrolling
    int row_top(int row) const;

    std::vector<int> col_widths_;
    std::vector<int> row_heights_;
    std::vector<cell_data> cells_;   // row-major
    int fixed_cols_ = 0;
    int fixed_rows_ = 0;
    int default_col_width_ = 64;
    int default_row_height_ = 24;
    bool vertical_lines_ = true;
    bool horizontal_lines_ = true;
    QColor line_color_{0xC0, 0xC0, 0xC0};
    bool vertical_center_ = true;
    QColor color_{0xFF, 0xFF, 0xFF};
};

}  // namespace platform
