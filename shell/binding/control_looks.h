// How the bound controls look: the colours of edit fields and links, a link's cursor and hover
// reaction, the extra labels of a device text and the LCD preview picture.
#pragma once

#include "model/sett.h"

class QWidget;
namespace platform {
class label;
}

// An enabled field has the window colour, a disabled one the button-face colour.
void set_field_colour(QWidget* field, bool enabled);

// A link: active, pure blue with the hand cursor and the hover handlers it was designed with;
// inactive, the window-text colour with the default cursor and no hover handlers.
void set_link_active(platform::label* link, bool active);
// The hover look of a link and its extra labels: blue, bold while the mouse is over it.
void set_link_hover(platform::label* link, bool hover);

// An extra label of draw_device_text takes its base label's font colour and cursor, and acts as the
// base label: its mouse events reach the base label's handlers with the base label as sender.
void take_label_looks(platform::label* base, platform::label* extra);

// The LCD preview buffer (160 x 80 bytes, non-zero dark) on an LCD picture control.
void show_lcd_picture(QWidget* picture, const byte_list& pixels);
