#include "platform/combo_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

#include "platform/accessibility.h"

namespace platform {

// The opened list: a pop-up window below the drop-down list (above it where the screen has no room
// below), at least as wide as the list and as high as its visible entries. A click on an entry or
// Enter picks it; Escape or a click elsewhere closes it.
class combo_popup final : public QFrame {
public:
    explicit combo_popup(combo_box& owner) : QFrame(&owner, Qt::Popup), owner_(owner)
    {
        // The click outside that closes the opened list goes no further: on the drop-down list it would
        // open it again.
        setAttribute(Qt::WA_NoMouseReplay);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        list_ = new QListWidget(this);
        list_->setFrameShape(QFrame::NoFrame);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setMouseTracking(true);
        list_->viewport()->installEventFilter(this);
        list_->installEventFilter(this);
    }

    void open()
    {
        list_->setFont(owner_.font());
        list_->clear();
        list_->addItems(owner_.items_);
        if (owner_.index_ >= 0) list_->setCurrentRow(owner_.index_);
        const int rows = std::clamp(owner_.count(), 1, owner_.max_visible_items());
        ensurePolished();   // measured in the font and style it is shown with
        list_->ensurePolished();
        const int row_hint = list_->sizeHintForRow(0);
        const int row_height = row_hint > 0 ? row_hint : list_->fontMetrics().height();
        const bool scrolls = owner_.count() > rows;
        const int scroll_width = scrolls ? list_->verticalScrollBar()->sizeHint().width() : 0;
        const int width = std::max(owner_.width(), list_->sizeHintForColumn(0) + scroll_width + 6);
        const QSize size(width, rows * row_height + 4);
        QPoint at = owner_.mapToGlobal(QPoint(0, owner_.height()));
        if (const QScreen* screen = owner_.screen()) {
            const QRect room = screen->availableGeometry();
            if (at.y() + size.height() > room.bottom() && at.y() - owner_.height() - size.height() >= room.top())
                at.setY(at.y() - owner_.height() - size.height());
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        }
        setGeometry(QRect(at, size));
        show();
        list_->setFocus();
        if (owner_.index_ >= 0) list_->scrollToItem(list_->item(owner_.index_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QListWidgetItem* item = list_->itemAt(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton && item) pick(list_->row(item));
            return true;
        }
        if (watched == list_->viewport() && event->type() == QEvent::MouseMove) {
            // The entry under the mouse is the one a click picks, as the stock list shows it.
            if (QListWidgetItem* item = list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                list_->setCurrentItem(item);
            return false;
        }
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                pick(list_->currentRow());
                return true;
            case Qt::Key_Escape:
            case Qt::Key_F4:
                hide();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (key->modifiers() & Qt::AltModifier) {
                    hide();
                    return true;
                }
                break;
            default: break;
            }
        }
        return false;
    }

    // The entries fill the frame (no layout: its minimum would keep a short list tall).
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        list_->setGeometry(contentsRect().adjusted(1, 1, -1, -1));
    }

    void hideEvent(QHideEvent* event) override
    {
        QFrame::hideEvent(event);
        owner_.update();
    }

private:
    // The list closes first: what the choice sets off may rebuild the screen and release the owner
    // (it is deleted later, never inside this event).
    void pick(int row)
    {
        hide();
        if (row >= 0) owner_.choose(row);
    }

    combo_box& owner_;
    QListWidget* list_ = nullptr;
};

combo_box::combo_box(QWidget* parent) : QWidget(parent)
{
    // Told to assistive technology as the stock list was: a drop-down list and its selected entry.
    static const bool described = (describe_controls(staticMetaObject, QAccessible::ComboBox,
                                                     [](const QWidget& list) { return static_cast<const combo_box&>(list).current_text(); }),
                                   true);
    (void)described;
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::ComboBox));
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

combo_box::~combo_box()
{
    // The opened list goes first, while it can still tell this list that it closed.
    delete popup_.data();
}

void combo_box::set_items(const QStringList& items)
{
    if (items_ != items) {
        items_ = items;
        updateGeometry();
    }
    if (popup_shown()) popup_->open();
    set_item_index(-1);
}

void combo_box::set_item_index(int index)
{
    if (index < 0 || index >= count()) index = -1;
    if (index == index_) return;
    index_ = index;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, current_text());
        QAccessible::updateAccessibility(&changed);
    }
}

void combo_box::choose(int index)
{
    if (index < 0 || index >= count()) return;
    set_item_index(index);
    fire(on_change, *this);
}

void combo_box::move_to(int index)
{
    if (index < 0 || index >= count() || index == index_) return;
    choose(index);
}

void combo_box::show_popup()
{
    if (!popup_) popup_ = new combo_popup(*this);
    popup_->open();
    update();
}

void combo_box::hide_popup()
{
    if (popup_) popup_->hide();
}

bool combo_box::popup_shown() const { return popup_ && popup_->isVisible(); }

void combo_box::init_style_option(QStyleOptionComboBox& option) const
{
    option.initFrom(this);
    option.editable = false;
    option.frame = true;
    if (hasFocus()) option.state |= QStyle::State_Selected;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SubControl(hovered_);
    option.currentText = current_text();
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.iconSize = QSize(icon, icon);
    if (popup_shown()) option.state |= QStyle::State_On;
}

QSize combo_box::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int text_width = 0;
    for (const QString& text : items_) text_width = std::max(text_width, metrics.horizontalAdvance(text));
    if (items_.isEmpty()) text_width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    QStyleOptionComboBox option;
    init_style_option(option);
    const QSize contents(text_width, std::max(metrics.height(), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize combo_box::minimumSizeHint() const { return sizeHint(); }

bool combo_box::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: hover_at(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    case QEvent::HoverLeave: hover_at(QPoint(-1, -1)); break;
    default: break;
    }
    return QWidget::event(event);
}

void combo_box::hover_at(const QPoint& point)
{
    QStyleOptionComboBox option;
    init_style_option(option);
    const int hovered = rect().contains(point)
        ? style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, this) : QStyle::SC_None;
    if (hovered == hovered_) return;
    hovered_ = hovered;
    update();
}

void combo_box::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    init_style_option(option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void combo_box::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !popup_shown())
        show_popup();
    else
        QWidget::mousePressEvent(event);
}

void combo_box::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        if (alt || control) break;
        move_to(index_ - 1);
        return;
    case Qt::Key_PageUp: move_to(std::max(index_ - 1, 0)); return;
    case Qt::Key_Down:
        if (alt) {
            show_popup();
            return;
        }
        if (control) break;
        move_to(index_ + 1);
        return;
    case Qt::Key_PageDown: move_to(index_ + 1); return;
    case Qt::Key_Home: move_to(0); return;
    case Qt::Key_End: move_to(count() - 1); return;
    case Qt::Key_F4:
        if (event->modifiers() != Qt::NoModifier) break;
        show_popup();
        return;
    case Qt::Key_Space: show_popup(); return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape: event->ignore(); return;
    default:
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            search(event->text());
            return;
        }
        break;
    }
    event->ignore();
}

// Typed letters select the next entry that starts with them; letters typed in quick succession make
// one word to look for.
void combo_box::search(const QString& text)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool go_on = now - search_time_ <= QApplication::keyboardInputInterval();
    search_time_ = now;
    search_ = go_on ? search_ + text : text;
    // A repeated single letter steps on through the entries that start with it.
    const bool same_letter = search_.size() > 1 && search_.count(search_.at(0)) == search_.size();
    const QString wanted = same_letter ? search_.left(1) : search_;
    const int start = index_ + ((search_.size() == 1 || same_letter) ? 1 : 0);
    for (int step = 0; step < count(); ++step) {
        const int at = ((start < 0 ? 0 : start) + step) % count();
        if (items_[at].startsWith(wanted, Qt::CaseInsensitive)) {
            move_to(at);
            return;
        }
    }
}

void combo_box::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();   // passed on to the parents: a scroll box scrolls
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta > 0) move_to(index_ - 1);
    else if (delta < 0) move_to(index_ + 1);
    event->accept();
}

void combo_box::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void combo_box::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}


}  // namespace platform
