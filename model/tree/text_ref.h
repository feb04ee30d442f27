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

// Ends an option list that holds one more reference after its end: the report text that replaces an
// option reading "Both". Only a list ended this way is read past its end.
inline constexpr const char* both_follows = nullptr;
constexpr text_ref end_ref_then_both() { return {nullptr, &both_follows}; }
constexpr bool is_end_then_both(const text_ref& r) { return r.slot == &both_follows; }
