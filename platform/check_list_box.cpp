/*
 * Draws a list of check items in columns and lets the mouse select and toggle them. Painting and
 * hit testing share item_rect, so a click lands on the item drawn there. Every access by index
 * goes through at, which makes setters ignore a bad index and getters return an empty or false
 * value. Changes made through the setters only repaint; the click event comes from a mouse press
 * alone.
 */
#include "platform/check_list_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {

check_list_box::check_list_box(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// The pointer holds until set_items rebuilds the vector.
check_list_box::item* check_list_box::at(int index)
{
    return index >= 0 && index < item_count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

const check_list_box::item* check_list_box::at(int index) const
{
    return const_cast<check_list_box*>(this)->at(index);
}

void check_list_box::set_items(const QStringList& texts)
{
    items_.clear();
    for (const QString& t : texts) items_.push_back({t});
    // The old index would now point at an unrelated item.
    item_index_ = -1;
    update();
}

QString check_list_box::item_text(int index) const
{
    const item* i = at(index);
    return i ? i->text : QString();
}

void check_list_box::set_checked(int index, bool on)
{
    if (item* i = at(index)) {
        i->checked = on;
        update();
    }
}

bool check_list_box::checked(int index) const
{
    const item* i = at(index);
    return i && i->checked;
}

void check_list_box::set_item_enabled(int index, bool on)
{
    if (item* i = at(index)) {
        i->enabled = on;
        update();
    }
}

bool check_list_box::item_enabled(int index) const
{
    const item* i = at(index);
    return i && i->enabled;
}

void check_list_box::set_header(int index, bool on)
{
    if (item* i = at(index)) {
        i->header = on;
        update();
    }
}

bool check_list_box::is_header(int index) const
{
    const item* i = at(index);
    return i && i->header;
}

void check_list_box::set_columns(int columns)
{
    columns_ = std::max(0, columns);
    update();
}

void check_list_box::set_item_height(int height)
{
    // item_rect divides by the height, so it must not become zero.
    item_height_ = std::max(1, height);
    update();
}

void check_list_box::set_header_color(const QColor& color)
{
    header_color_ = color;
    update();
}

void check_list_box::set_item_index(int index)
{
    item_index_ = at(index) ? index : -1;
    update();
}

// The box's height alone decides how many items run down a column; columns_ only sets the width.
// In a box 200 wide and 100 high with two columns and items 16 high, 100 / 16 = 6 fit, so item 8
// lies in column 1, row 2, at x = 100, y = 32. At least one item per column is assumed, which
// avoids a division by zero in a very low box.
QRect check_list_box::item_rect(int index) const
{
    if (!at(index)) return {};
    const int per_column = std::max(1, height() / item_height_);
    const int column_width = columns_ > 0 ? width() / columns_ : width();
    return {(index / per_column) * column_width, (index % per_column) * item_height_, column_width, item_height_};
}

int check_list_box::item_at(QPoint point) const
{
    for (int i = 0; i < item_count(); ++i)
        if (item_rect(i).contains(point)) return i;
    return -1;
}

void check_list_box::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int index = 0; index < item_count(); ++index) {
        const item& i = items_[static_cast<std::size_t>(index)];
        const QRect r = item_rect(index);
        if (i.header) {
            painter.fillRect(r, header_color_);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(r, Qt::AlignCenter, i.text);
            // A header gets neither a check box nor the focus mark, even when it is the selected
            // item.
            continue;
        }
        QStyleOptionButton box;
        box.initFrom(this);
        // The box shrinks with an item smaller than 13 pixels.
        const int side = std::min({13, r.width(), r.height()});
        box.rect = QRect(r.left() + 2, r.top() + (r.height() - side) / 2, side, side);
        // Replaces the state taken from the widget, so the enabled flag is added back only when
        // both the item and the whole list are enabled.
        box.state = (i.checked ? QStyle::State_On : QStyle::State_Off);
        if (i.enabled && isEnabled()) box.state |= QStyle::State_Enabled;
        // The style paints a box in its palette's current group: a disabled item must look disabled.
        else box.palette.setCurrentColorGroup(QPalette::Disabled);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        if (!i.text.isEmpty()) {
            painter.setPen(palette().color(i.enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            // The box begins 2 pixels in, so the text starts 4 pixels after it.
            painter.drawText(r.adjusted(side + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, i.text);
        }
        if (index == item_index_ && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            // A one-pixel outline reaches one pixel beyond its rectangle's size, so it is reduced
            // to stay inside the item.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

// Headers and disabled items are selected and reported too, only their check stays as it is. A
// press beside the items keeps the selection and fires nothing.
void check_list_box::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const int index = item_at(event->position().toPoint());
    if (index < 0) return;
    item& i = items_[static_cast<std::size_t>(index)];
    item_index_ = index;
    if (i.enabled && !i.header) i.checked = !i.checked;
    update();
    // Fired last, so the handler sees the new selection and check, and may call set_items, which
    // would leave the reference i dangling.
    fire(on_click, *this);
}

}  // namespace platform
