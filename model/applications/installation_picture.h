// The picture of an installation as the device draws it: one pipe, or a supply and return loop with
// its heat exchanger, each pipe with its medium, flow direction and measuring points, and the nominal
// values that stand in for unmeasured ones.
#pragma once

#include "model/applications/installation.h"
#include "model/lcd/lcd.h"

// Draws the description into the LCD preview. With an application the picture names its gas and shows
// its nominal values; without one (a description being configured) it says only what is assumed.
void draw_installation_picture(lcd_buffer& lcd, const installation_record& d, Par_UklP* application);
