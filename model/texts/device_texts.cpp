#include "model/texts/device_texts.h"

#include <array>
#include <string>

#include "model/message_presenter.h"
#include "model/sett.h"
#include "model/texts/device_text_convert.h"
#include "model/texts/device_text_rows.h"

namespace {

// The device letters of each language, in the order of the language numbers.
constexpr const char* letter_rows[device_language_count][device_letter_count] = {
    {"G", "D", "Z", "P", "n"},  // Polish
    {"H", "L", "S", "R", "c"},  // English
    {"S", "I", "S", "R", "s"},  // French
    {"H", "N", "G", "R", "s"},  // German
    {"A", "B", "S", "R", "c"},  // Spanish
    {"A", "B", "S", "R", "c"},  // Portuguese
};

// English until a language is chosen, so that texts are never missing; the language choice of the shell
// selects before any document exists.
constexpr int start_language = 1;

// The current table: the 751 texts followed by the device letters. Its slot addresses never change.
struct current_table {
    std::array<const char*, device_text_count + device_letter_count> slots{};
    int language = -1;

    void select(int lang)
    {
        for (int k = 0; k < device_text_count; ++k) slots[static_cast<std::size_t>(k)] = device_text_rows[lang][k];
        for (int i = 0; i < device_letter_count; ++i)
            slots[static_cast<std::size_t>(device_text_count + i)] = letter_rows[lang][i];
        language = lang;
    }
};

current_table& table()
{
    static current_table t = [] {
        current_table fresh;
        fresh.select(start_language);
        return fresh;
    }();
    return t;
}

// Where a slot outside the table points: the empty text.
const char* const empty_slot = "";

// The longest converted text a message box shows.
constexpr std::size_t message_box_limit = 295;

}  // namespace

void select_device_language(int language)
{
    if (language < 0 || language >= device_language_count) return;
    table().select(language);
}

int device_language() { return table().language; }

language_group device_language_group() { return group_of_language(device_language()); }

const char* const* device_text_slot(int slot)
{
    if (slot < 0 || slot >= device_text_count) return &empty_slot;
    return &table().slots[static_cast<std::size_t>(slot)];
}

const char* device_text(int slot) { return *device_text_slot(slot); }

const char* const* device_letter_slot(int index)
{
    if (index < 0 || index >= device_letter_count) return &empty_slot;
    return &table().slots[static_cast<std::size_t>(device_text_count + index)];
}

const char* device_letter(int index) { return *device_letter_slot(index); }

const char* text_by_language(const char* polish, const char* other)
{
    return device_language() == 0 ? polish : other;
}

bool device_message_box(const char* text, int kind)
{
    std::string s = text ? text : "";
    if (!s.empty() && s[0] == '\b') s.erase(0, 2);
    convert_device_text(s, convert_message);
    if (s.size() > message_box_limit) s.resize(message_box_limit);
    return present_message(s, kind);
}
