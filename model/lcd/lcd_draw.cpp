// Lines, rectangles and bitmaps on the LCD preview, clipped to the 160 x 80 buffer.
#include <algorithm>

#include "model/lcd/lcd.h"

namespace {

// Does no bounds check, so callers clip first. Pixel (3, 2) is element 2 * 160 + 3 = 323.
std::uint8_t& pixel(lcd_buffer& lcd, int x, int y)
{
    return lcd[static_cast<std::size_t>(y * lcd_width + x)];
}

}  // namespace

void lcd_clear(lcd_buffer& lcd)
{
    lcd.fill(0);
}

// Goes through lcd_rectangle, which supplies the clipping and makes a length of zero or less draw
// nothing.
void lcd_horizontal_line(lcd_buffer& lcd, int x, int y, int length)
{
    lcd_rectangle(lcd, x, y, length, 1, lcd_rect_dark);
}

void lcd_vertical_line(lcd_buffer& lcd, int x, int y, int length)
{
    lcd_rectangle(lcd, x, y, 1, length, lcd_rect_dark);
}

void lcd_rectangle(lcd_buffer& lcd, int x, int y, int width, int height, int mode)
{
    if (mode < lcd_rect_dark || mode > lcd_rect_invert || width <= 0 || height <= 0) return;
    // Clip in 64-bit arithmetic: x + width may exceed int for a caller's extreme values.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The end is exclusive: x = -5 with width 8 gives x0 = 0 and x1 = 3, so columns 0 to 2 are
    // drawn. A rectangle wholly outside leaves the start at or past the end, and the loops do not
    // run.
    int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, lcd_width));
    int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, lcd_height));
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) {
            std::uint8_t& p = pixel(lcd, col, row);
            p = mode == lcd_rect_dark ? 1 : mode == lcd_rect_light ? 0 : (p ? 0 : 1);
        }
}

void lcd_bitmap(lcd_buffer& lcd, int x, int y, std::span<const std::uint8_t> bitmap)
{
    if (bitmap.size() < 2) return;
    std::size_t bytes_per_row = bitmap[0], rows = bitmap[1];
    // The subtraction cannot wrap, because at least the two header bytes are present by now.
    if (bitmap.size() - 2 < bytes_per_row * rows) return;
    for (std::size_t row = 0; row < rows; ++row) {
        long long py = static_cast<long long>(y) + static_cast<long long>(row);
        if (py < 0 || py >= lcd_height) continue;
        for (std::size_t col = 0; col < bytes_per_row * 8; ++col) {
            long long px = static_cast<long long>(x) + static_cast<long long>(col);
            if (px < 0 || px >= lcd_width) continue;
            std::uint8_t byte = bitmap[2 + row * bytes_per_row + col / 8];
            // Column 10 is bit 2 of the row's second byte, tested with mask 0x20.
            if (byte & (0x80 >> (col % 8))) {
                std::uint8_t& p = pixel(lcd, static_cast<int>(px), static_cast<int>(py));
                p = p ? 0 : 1;
            }
        }
    }
}
