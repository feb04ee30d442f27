// Device texts: the current language's row of the device text table, in the display character set.
#pragma once

#include "model/texts/device_text_counts.h"
#include "model/texts/device_text_ids.h"   // generated from resources/device_texts/names.txt
#include "model/texts/display_charset.h"

// Device text k of the current language (never null; an empty text outside 0..750).
const char* device_text(int slot);

// The address of slot k of the current device text table. The address is stable for the whole run and
// its content follows the language, so a text reference made from it always yields the current text.
// Outside 0..750 it is the address of a slot that always holds the empty text.
const char* const* device_text_slot(int slot);

// Device letters 0..4 of the current language, one-letter texts: 0 and 1 mark the two directions of a
// threshold, 2 and 3 serve the application configurator, 4 the process values. The slot addresses follow
// the language like the text slots (an empty text outside 0..4).
const char* device_letter(int index);
const char* const* device_letter_slot(int index);

// The model language byte: the language of the current table (0 Polish ... 5 Portuguese).
int device_language();
language_group device_language_group();

// Of a Polish text and the text shared by all other languages, the one for the current language.
const char* text_by_language(const char* polish, const char* other);

// The device message box: a text beginning with 0x08 loses its first two bytes, the rest is converted
// for the screens and shown with an empty caption. Kind 1: OK; kind 3: Yes and No. True for OK or Yes.
bool device_message_box(const char* text, int kind);
