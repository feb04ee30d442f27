// The dimensions of the device text table: its slots, its languages and its one-letter texts. The
// generator of the table needs them before any of the model is built.
#pragma once

constexpr int device_text_count = 751;
constexpr int device_language_count = 6;
constexpr int device_letter_count = 5;
