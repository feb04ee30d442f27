// Texts that the section table answers itself.
#pragma once

#include <cstdint>

#include "model/screen/screen_item.h"

// Device text `slot`, a title ending in "$", with its last character replaced by the letter of the
// position's system.
void answer_system_title(const screen_item& item, int slot);
// Device text `slot` as the caption.
void answer_device_text(const screen_item& item, int slot);
