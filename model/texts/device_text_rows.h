// The device text table, generated at build time from the row files in resources/device_texts: one row
// per language, each text NUL-terminated in the display character set of the language's group.
#pragma once

#include "model/texts/device_text_counts.h"

extern const char* const device_text_rows[device_language_count][device_text_count];
