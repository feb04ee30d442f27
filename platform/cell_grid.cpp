/*
 * Shows a scrollable table of marked-up cells and maps points back to them. The column and row
 * counts are simply the lengths of the two size vectors, and relayout alone resizes these together
 * with the row-major cell store, so the three stay in step. Painting and hit testing both take
 * their rectangles from cell_rect, which applies the scroll bars' values to the stored sizes. A
 * cell's text document is built when the cell is first painted and dropped when its markup
 * changes. Whatever changes a size must call update_scroll_ranges and then repaint.
 */
#include "platform/cell_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "platform/colors.h"
#include "platform/grid_markup.h"

namespace platform {

// Hiding the scroll bars does not switch scrolling off: the bar objects still hold the range and
// the position that cell_rect reads. The grid starts as a single cell of the default size.
cell_grid::cell_grid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    set_border(true);
    relayout(1, 1);
}

cell_grid::~cell_grid() = default;

// Changes both counts at once and keeps the cells that fit the old and the new grid. The old
// counts are read first because they come from the vectors resized below.
void cell_grid::relayout(int cols, int rows)
{
    cols = std::max(0, cols);
    rows = std::max(0, rows);
    const int old_cols = col_count();
    const int old_rows = row_count();
    std::vector<cell_data> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    // A cell's index depends on the column count, so each kept cell moves to a new place: column
    // 1, row 2 goes from 2 * 3 + 1 = 7 to 2 * 4 + 1 = 9 when three columns become four. Moving
    // takes the built document along.
    for (int r = 0; r < std::min(rows, old_rows); ++r)
        for (int c = 0; c < std::min(cols, old_cols); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * old_cols + c)]);
    cells_ = std::move(cells);
    // Only added columns and rows get the default size; those that stay keep the size they had.
    col_widths_.resize(static_cast<std::size_t>(cols), default_col_width_);
    row_heights_.resize(static_cast<std::size_t>(rows), default_row_height_);
    update_scroll_ranges();
    viewport()->update();
}

void cell_grid::set_col_count(int count) { relayout(count, row_count()); }
void cell_grid::set_row_count(int count) { relayout(col_count(), count); }

// The count may exceed the number of columns. It is stored as given and limited with std::min
// where widths are summed, so it still holds when columns are added later.
void cell_grid::set_fixed_cols(int count)
{
    fixed_cols_ = std::max(0, count);
    update_scroll_ranges();
    viewport()->update();
}

void cell_grid::set_fixed_rows(int count)
{
    fixed_rows_ = std::max(0, count);
    update_scroll_ranges();
    viewport()->update();
}

// Overwrites every width set with set_col_width, so a caller sets the default first and single
// columns after it.
void cell_grid::set_default_col_width(int width)
{
    default_col_width_ = width;
    std::fill(col_widths_.begin(), col_widths_.end(), width);
    update_scroll_ranges();
    viewport()->update();
}

void cell_grid::set_default_row_height(int height)
{
    default_row_height_ = height;
    std::fill(row_heights_.begin(), row_heights_.end(), height);
    update_scroll_ranges();
    viewport()->update();
}

void cell_grid::set_col_width(int col, int width)
{
    if (col < 0 || col >= col_count()) return;
    col_widths_[static_cast<std::size_t>(col)] = width;
    update_scroll_ranges();
    viewport()->update();
}

void cell_grid::set_row_height(int row, int height)
{
    if (row < 0 || row >= row_count()) return;
    row_heights_[static_cast<std::size_t>(row)] = height;
    update_scroll_ranges();
    viewport()->update();
}

int cell_grid::col_width(int col) const
{
    return col >= 0 && col < col_count() ? col_widths_[static_cast<std::size_t>(col)] : 0;
}

int cell_grid::row_height(int row) const
{
    return row >= 0 && row < row_count() ? row_heights_[static_cast<std::size_t>(row)] : 0;
}

// Null outside the grid, which lets the callers ignore a bad position. The pointer holds only
// until the next relayout, which replaces the vector.
cell_grid::cell_data* cell_grid::data(int col, int row)
{
    if (col < 0 || row < 0 || col >= col_count() || row >= row_count()) return nullptr;
    return &cells_[static_cast<std::size_t>(row * col_count() + col)];
}

const cell_grid::cell_data* cell_grid::data(int col, int row) const
{
    return const_cast<cell_grid*>(this)->data(col, row);
}

void cell_grid::set_cell(int col, int row, const QString& markup)
{
    cell_data* d = data(col, row);
    // Setting the same markup again keeps the built document and causes no repaint.
    if (!d || d->markup == markup) return;
    d->markup = markup;
    d->document.reset();
    viewport()->update();
}

QString cell_grid::cell(int col, int row) const
{
    const cell_data* d = data(col, row);
    return d ? d->markup : QString();
}

void cell_grid::set_cell_color(int col, int row, const QColor& color)
{
    if (cell_data* d = data(col, row)) {
        d->color = color;
        viewport()->update();
    }
}

// The cell's own colour wins, then button face for a cell in a fixed column or row, then the
// grid's colour. A position outside the grid gives an invalid colour.
QColor cell_grid::cell_color(int col, int row) const
{
    const cell_data* d = data(col, row);
    if (!d) return {};
    if (d->color.isValid()) return d->color;
    return col < fixed_cols_ || row < fixed_rows_ ? colors::btn_face : color_;
}

// The colour goes to fixed cells too. An invalid colour puts every cell back to its default
// background.
void cell_grid::clear_cells(const QColor& color)
{
    for (cell_data& d : cells_) {
        d.markup.clear();
        d.document.reset();
        d.color = color;
    }
    viewport()->update();
}

void cell_grid::set_color(const QColor& color)
{
    color_ = color;
    viewport()->update();
}

void cell_grid::set_grid_lines(bool vertical, bool horizontal, const QColor& color)
{
    vertical_lines_ = vertical;
    horizontal_lines_ = horizontal;
    line_color_ = color;
    viewport()->update();
}

void cell_grid::set_vertical_center(bool on)
{
    vertical_center_ = on;
    viewport()->update();
}

void cell_grid::set_scroll_bars(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical)
{
    setHorizontalScrollBarPolicy(horizontal);
    setVerticalScrollBarPolicy(vertical);
    update_scroll_ranges();
}

// The frame lies outside the viewport, so client coordinates start inside it with or without a
// border.
void cell_grid::set_border(bool on)
{
    setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(on ? 2 : 0);
}

void cell_grid::set_cell_cursor(Qt::CursorShape shape)
{
    viewport()->setCursor(shape);
}

Qt::CursorShape cell_grid::cell_cursor() const
{
    return viewport()->cursor().shape();
}

// Sums the widths before the column, so the column count itself is a valid argument and gives the
// total width; anything larger would read past the vector. With widths of 64, column 2 starts at
// 128.
int cell_grid::col_left(int col) const
{
    int x = 0;
    for (int c = 0; c < col; ++c) x += col_widths_[static_cast<std::size_t>(c)];
    return x;
}

int cell_grid::row_top(int row) const
{
    int y = 0;
    for (int r = 0; r < row; ++r) y += row_heights_[static_cast<std::size_t>(r)];
    return y;
}

// Fixed cells ignore the scroll position, the others shift by it. With one fixed column, widths of
// 64 and a scroll value of 30, column 1 starts at 64 - 30 = 34, partly under the fixed column.
QRect cell_grid::cell_rect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= col_count() || row >= row_count()) return {};
    const int x = col_left(col) - (col >= fixed_cols_ ? horizontalScrollBar()->value() : 0);
    const int y = row_top(row) - (row >= fixed_rows_ ? verticalScrollBar()->value() : 0);
    return {x, y, col_width(col), row_height(row)};
}

// Finds column and row separately, each loop ending at its first match. A scrolled cell counts
// only from the edge of the fixed part: if column 1 covers x 34 to 97 and the fixed column ends
// before 64, x = 50 belongs to column 0 and x = 70 to column 1. With vertical lines on, x = 97 is
// the line and gives none.
std::optional<cell_position> cell_grid::cell_at(QPoint p) const
{
    if (!viewport()->rect().contains(p)) return std::nullopt;
    const int fixed_width = col_left(std::min(fixed_cols_, col_count()));
    const int fixed_height = row_top(std::min(fixed_rows_, row_count()));
    std::optional<int> col, row;
    for (int c = 0; c < col_count() && !col; ++c) {
        const QRect r = cell_rect(c, 0);
        if (c >= fixed_cols_ && r.right() < fixed_width) continue;   // scrolled under the fixed columns
        if (p.x() >= std::max(r.left(), c >= fixed_cols_ ? fixed_width : 0) && p.x() <= r.right()) col = c;
        // The grid line drawn on the cell's right edge belongs to no cell.
        if (col && vertical_lines_ && p.x() == r.right()) return std::nullopt;
    }
    for (int rw = 0; rw < row_count() && !row; ++rw) {
        const QRect r = cell_rect(0, rw);
        if (rw >= fixed_rows_ && r.bottom() < fixed_height) continue;
        if (p.y() >= std::max(r.top(), rw >= fixed_rows_ ? fixed_height : 0) && p.y() <= r.bottom()) row = rw;
        if (row && horizontal_lines_ && p.y() == r.bottom()) return std::nullopt;
    }
    // The point lies in the empty room right of the last column or below the last row.
    if (!col || !row) return std::nullopt;
    return cell_position{*col, *row};
}

// The range is what does not fit: ten columns of 64 in a viewport 400 wide give 0 to 240. A page
// is the room beside the fixed cells, 336 with one fixed column, and at least 1 when they fill the
// viewport. Qt pulls a position beyond the new range back into it.
void cell_grid::update_scroll_ranges()
{
    const int total_width = col_left(col_count());
    const int total_height = row_top(row_count());
    const int fixed_width = col_left(std::min(fixed_cols_, col_count()));
    const int fixed_height = row_top(std::min(fixed_rows_, row_count()));
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, total_width - room.width()));
    horizontalScrollBar()->setPageStep(std::max(1, room.width() - fixed_width));
    verticalScrollBar()->setRange(0, std::max(0, total_height - room.height()));
    verticalScrollBar()->setPageStep(std::max(1, room.height() - fixed_height));
    verticalScrollBar()->setSingleStep(default_row_height_);
    horizontalScrollBar()->setSingleStep(default_col_width_);
}

void cell_grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_ranges();
}

// Everything is repainted instead of shifted, because the fixed cells stay where they are.
void cell_grid::scrollContentsBy(int, int)
{
    viewport()->update();
}

void cell_grid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // Also colours the room beside and below the cells, which no cell paints.
    painter.fillRect(viewport()->rect(), color_);
    const int fixed_width = col_left(std::min(fixed_cols_, col_count()));
    const int fixed_height = row_top(std::min(fixed_rows_, row_count()));

    auto paint_cell = [&](int c, int r, const QRect& clip) {
        const QRect rect = cell_rect(c, r);
        if (!rect.intersects(clip)) return;
        painter.save();
        painter.setClipRect(rect & clip);
        painter.fillRect(rect, cell_color(c, r));
        cell_data* d = data(c, r);
        if (!d->markup.isEmpty()) {
            // The document is built once and kept for later paints; set_cell and clear_cells drop
            // it.
            if (!d->document) {
                d->document = std::make_unique<QTextDocument>();
                d->document->setDefaultFont(font());
                d->document->setDocumentMargin(2);
                // No word wrap: a text wider than its cell is cut at the cell's edge.
                QTextOption option = d->document->defaultTextOption();
                option.setWrapMode(QTextOption::NoWrap);
                d->document->setDefaultTextOption(option);
                d->document->setHtml(grid_markup_to_rich_text(d->markup));
            }
            // Set at every paint, since the column's width may have changed while the document was
            // kept.
            d->document->setTextWidth(rect.width());
            const int text_height = static_cast<int>(d->document->size().height());
            // In a row 24 high, text 18 high starts 3 pixels down. Text 30 high starts 3 pixels
            // above the cell, and the clip cuts it evenly at top and bottom.
            const int top = vertical_center_ ? rect.top() + (rect.height() - text_height) / 2 : rect.top();
            painter.translate(rect.left(), top);
            // The painter's origin is now the text's top left, so the cell's rectangle is given
            // relative to that.
            d->document->drawContents(&painter, QRectF(0, rect.top() - top, rect.width(), rect.height()));
            // The grid lines below use viewport coordinates again.
            painter.translate(-rect.left(), -top);
        }
        // Lines come last so that background and text cannot cover them. They take the cell's own
        // last pixel column and row, the same pixels cell_at leaves out.
        painter.setPen(line_color_);
        if (vertical_lines_) painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        if (horizontal_lines_) painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter.restore();
    };

    const QRect all = viewport()->rect();
    // As large as the viewport but moved past the fixed cells, hence the intersection with the
    // viewport below.
    const QRect scrolling(fixed_width, fixed_height, all.width(), all.height());
    for (int r = 0; r < row_count(); ++r)
        for (int c = 0; c < col_count(); ++c) {
            const bool fixed_col = c < fixed_cols_;
            const bool fixed_row = r < fixed_rows_;
            // Keeps scrolled cells from painting over fixed ones. A cell in a fixed row still
            // moves sideways, so only its left side is cut, and a cell in a fixed column only at
            // the top; the corner cells may use the whole viewport.
            QRect clip = all;
            if (!fixed_col) clip.setLeft(fixed_width);
            if (!fixed_row) clip.setTop(fixed_height);
            if (!fixed_col && !fixed_row) clip = scrolling & all;
            paint_cell(c, r, clip);
        }
}

// The position is relative to the viewport, so a handler can pass it to cell_at unchanged.
void cell_grid::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    fire(on_mouse_down, *this, mouse_press{event->button(), p.x(), p.y()});
}

}  // namespace platform
