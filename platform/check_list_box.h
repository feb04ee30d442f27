// A check-list box: items with a check box each, per-item enabled and checked state, header items drawn
// as text on the header colour without a check box, several columns (items run down a column, then on
// to the next, as many per column as the height holds), a selected item and a click event.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "platform/events.h"

namespace platform {

class check_list_box : public QWidget {
    Q_OBJECT
public:
    explicit check_list_box(QWidget* parent = nullptr);

    void set_items(const QStringList& texts);   // every item unchecked, enabled, not a header
    int item_count() const { return static_cast<int>(items_.size()); }
    QString item_text(int index) const;
    void set_checked(int index, bool on);
    bool checked(int index) const;
    void set_item_enabled(int index, bool on);
    bool item_enabled(int index) const;
    void set_header(int index, bool on);
    bool is_header(int index) const;

    void set_columns(int columns);   // 0: one column as wide as the box
    void set_item_height(int height);
    void set_header_color(const QColor& color);

    // The selected item, -1 for none.
    void set_item_index(int index);
    int item_index() const { return item_index_; }

    // The item under a point of the box, -1 for none.
    int item_at(QPoint point) const;
    QRect item_rect(int index) const;

    // A click selects the item under the mouse; on an enabled item that is not a header it also toggles
    // the check; then the click event runs.
    event_handler<check_list_box> on_click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct item {
        QString text;
        bool checked = false;
        bool enabled = true;
        bool header = false;
    };
    item* at(int index);
    const item* at(int index) const;
    std::vector<item> items_;
    int columns_ = 0;
    int item_height_ = 16;
    int item_index_ = -1;
    QColor header_color_{0xF0, 0xF0, 0xF0};
};

}  // namespace platform
