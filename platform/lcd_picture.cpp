#include "platform/lcd_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

QImage lcd_image(const std::vector<std::uint8_t>& buffer)
{
    QImage picture(lcd_width, lcd_height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::size_t pixels = std::min<std::size_t>(buffer.size(), std::size_t{lcd_width} * lcd_height);
    for (std::size_t i = 0; i < pixels; ++i)
        if (buffer[i] != 0)
            picture.setPixel(static_cast<int>(i % lcd_width), static_cast<int>(i / lcd_width), qRgb(0, 0, 0));
    return picture;
}

lcd_picture::lcd_picture(QWidget* parent) : QWidget(parent), picture_(lcd_image({}))
{
    resize(2 * lcd_width, 2 * lcd_height);
}

void lcd_picture::set_buffer(const std::vector<std::uint8_t>& buffer)
{
    picture_ = lcd_image(buffer);
    update();
}

QPoint lcd_picture::device_pixel(QPoint screen) const
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    return {std::clamp(screen.x() * lcd_width / w, 0, lcd_width - 1),
            std::clamp(screen.y() * lcd_height / h, 0, lcd_height - 1)};
}

void lcd_picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);   // nearest neighbour
    painter.drawImage(rect(), picture_);
}

void lcd_picture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = device_pixel(event->position().toPoint());
    fire(on_mouse_down, *this, mouse_press{event->button(), p.x(), p.y()});
}

}  // namespace platform
