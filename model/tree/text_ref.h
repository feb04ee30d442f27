// A text that follows the device language when it names a slot of the current device text table, or a
// fixed text otherwise.
#pragma once

#include "model/texts/device_texts.h"

struct text_ref {
    const char* fixed = nullptr;
    const char* const* slot = nullptr;

    // The current text; null only for the reference that ends an option list.
    const char* text() const { return slot ? *slot : fixed; }
};

// A reference to device text k (it follows the language).
inline text_ref device_ref(int k) { return {nullptr, device_text_slot(k)}; }
// A reference to a text that is the same in every language.
constexpr text_ref fixed_ref(const char* text) { return {text, nullptr}; }
// Ends an option list.
constexpr text_ref end_ref() { return {nullptr, nullptr}; }
