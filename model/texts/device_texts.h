// Device texts: the current language's row of the device text table, in the display character set.
#pragma once

constexpr int device_text_count = 751;

// Device text k of the current language (never null; an empty text outside 0..750).
const char* device_text(int slot);

// The address of slot k of the current device text table. The address is stable for the whole run and
// its content follows the language, so a text reference made from it always yields the current text.
const char* const* device_text_slot(int slot);

// The device message box: a text beginning with 0x08 loses its first two bytes, the rest is converted
// for the screens and shown with an empty caption. Kind 1: OK; kind 3: Yes and No. True for OK or Yes.
bool device_message_box(const char* text, int kind);
