// The LCD preview picture: a 160 x 80 byte buffer (row by row, non-zero = dark pixel) shown stretched to
// the control, designed 320 x 160, so every device pixel is 2 x 2 screen pixels (nearest neighbour).
// Its mouse-down event gives the position in device pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/controls.h"

namespace platform {

constexpr int lcd_width = 160;
constexpr int lcd_height = 80;

// The buffer as a 160 x 80 picture: white where a byte is 0, black otherwise; a short buffer leaves the
// missing pixels white.
QImage lcd_image(const std::vector<std::uint8_t>& buffer);

class lcd_picture : public QWidget {
    Q_OBJECT
public:
    explicit lcd_picture(QWidget* parent = nullptr);
    void set_buffer(const std::vector<std::uint8_t>& buffer);
    QImage picture() const { return picture_; }

    // A screen point of the control as a device pixel (x * 160 / width, y * 80 / height, within the LCD).
    QPoint device_pixel(QPoint screen) const;

    // press.x and press.y are device pixels.
    mouse_handler<lcd_picture> on_mouse_down;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace platform
