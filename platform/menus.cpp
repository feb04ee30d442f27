#include "platform/menus.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyleOptionToolButton>
#include <QFontMetrics>
#include <QStyleOption>

namespace platform {

menu_item::menu_item(QObject* parent) : QAction(parent)
{
    connect(this, &QAction::triggered, this, [this](bool checked) {
        // The class library does not check an item on its click; the handler decides.
        if (isCheckable()) {
            const QSignalBlocker block(this);
            setChecked(!checked);
        }
        fire(on_click, *this);
    });
}

QMenu* menu_item::sub_menu()
{
    if (!sub_menu_) {
        sub_menu_ = new QMenu;
        // The menu goes with its item.
        connect(this, &QObject::destroyed, sub_menu_, &QObject::deleteLater);
        setMenu(sub_menu_);
    }
    return sub_menu_;
}

void menu_item::add_item(QAction* item)
{
    sub_menu()->addAction(item);
}

void menu_item::set_radio_item(bool on, int group_index)
{
    radio_ = on;
    group_index_ = group_index;
    setCheckable(on || isChecked());
}

void menu_item::set_checked(bool on)
{
    if (on) setCheckable(true);
    setChecked(on);
    if (!on || !radio_) return;
    for (QObject* w : associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) continue;
        for (QAction* a : menu->actions())
            if (auto* other = qobject_cast<menu_item*>(a);
                other && other != this && other->radio_ && other->group_index_ == group_index_)
                other->setChecked(false);
    }
}

toolbar::toolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
}

void toolbar::add_button(tool_button* button)
{
    button->place_ = addWidget(button);
    button->setToolButtonStyle(toolButtonStyle());
    buttons_.push_back(button);
}

std::vector<tool_button*> toolbar::buttons() const
{
    return buttons_;
}

void toolbar::set_show_captions(bool captions)
{
    // Captions under the images, or captions alone on buttons without an image.
    setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    for (tool_button* b : buttons_) b->setToolButtonStyle(toolButtonStyle());
}

void toolbar::set_button_size(int width, int height)
{
    for (tool_button* b : buttons_)
        if (!b->is_divider()) b->setFixedSize(width, height);
}

tool_button::tool_button(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);   // every button can be shown down; only check-style ones go down on a click
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] { fire(on_click, *this); });
}

void tool_button::set_style(tool_button_style style, bool grouped)
{
    style_ = style;
    grouped_ = grouped && style == tool_button_style::check;
    if (style == tool_button_style::divider) {
        setEnabled(false);
        setFixedWidth(8);
        setText(QString());
    }
}

void tool_button::set_down(bool down)
{
    setChecked(down);
    if (down && grouped_) let_group_up();
}

void tool_button::set_image(const QImage& image)
{
    setIcon(QIcon(QPixmap::fromImage(image)));
    setIconSize(image.size());
}

void tool_button::set_shown(bool shown)
{
    if (place_)
        place_->setVisible(shown);
    else
        setVisible(shown);
}

void tool_button::nextCheckState()
{
    if (style_ != tool_button_style::check) return;   // a plain button keeps the state the program set
    if (grouped_) {
        if (!isChecked()) set_down(true);
        return;
    }
    setChecked(!isChecked());
}

void tool_button::let_group_up()
{
    auto* bar = qobject_cast<toolbar*>(parentWidget());
    if (!bar) return;
    for (tool_button* other : bar->buttons())
        if (other != this && other->grouped_) other->setChecked(false);
}

void tool_button::paintEvent(QPaintEvent*)
{
    if (style_ != tool_button_style::divider) {
        // A caption wider than the button's fixed width is drawn in a smaller font rather than cut at
        // both ends: the button keeps its width and the caption stays readable.
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const int room = width() - 4;
        while (!option.text.isEmpty() && option.font.pixelSize() > 6 &&
               QFontMetrics(option.font).horizontalAdvance(option.text) > room)
            option.font.setPixelSize(option.font.pixelSize() - 1);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(width() / 2 - 1, 2, 2, height() - 4);
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
}

}  // namespace platform
