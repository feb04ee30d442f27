// The drop-down list of the screens: a list without typing that draws itself as the style draws a
// drop-down list and makes its list of entries only when the user opens it. A screen holds dozens of
// these and most are never opened, so each costs a widget, its texts and an index until then.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/events.h"

class QStyleOptionComboBox;

namespace platform {

class combo_popup;

// Change is sent when the user picks an entry: in the opened list (also the entry already selected),
// or with the arrow keys, Home, End, a typed first letter or the wheel (only where the selection moves).
// The mouse wheel picks only in a list that has the focus; over any other it scrolls what holds the
// list, and it never takes the focus (which would end the entry of the focused edit box). Enter and
// Escape are left to the form.
class combo_box : public QWidget {
    Q_OBJECT
public:
    explicit combo_box(QWidget* parent = nullptr);
    ~combo_box() override;

    // The entries; no entry is selected afterwards.
    void set_items(const QStringList& items);
    // -1 (or any index outside the list) leaves no entry selected. Sends nothing.
    void set_item_index(int index);
    int item_index() const { return index_; }
    int count() const { return int(items_.size()); }
    QString item_text(int index) const { return index >= 0 && index < count() ? items_[index] : QString(); }
    QString current_text() const { return item_text(index_); }

    // The user's pick of entry `index` (outside the list: nothing): selects it and sends Change.
    void choose(int index);

    // How many entries the opened list shows before it scrolls.
    void set_max_visible_items(int count) { max_visible_ = count < 1 ? 1 : count; }
    int max_visible_items() const { return max_visible_; }

    void show_popup();
    void hide_popup();
    bool popup_shown() const;

    void init_style_option(QStyleOptionComboBox& option) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    event_handler<combo_box> on_change;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class combo_popup;
    // Selects `index` as the user's move (arrow keys, letters, wheel): Change only where it moved.
    void move_to(int index);
    void search(const QString& text);
    void hover_at(const QPoint& point);

    QStringList items_;
    int index_ = -1;
    int max_visible_ = 10;
    QPointer<combo_popup> popup_;
    int hovered_ = 0;   // the style's sub-control under the mouse
    QString search_;
    qint64 search_time_ = 0;
};

}  // namespace platform
