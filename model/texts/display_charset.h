// The device's display character set (LCD code) and its tables to and from Windows text. Header-only and
// without Qt: the model converts with it, and the build-time text generator checks every row against it.
//
// LCD codes 0x20..0x7E are ASCII; 0x80..0xFF hold the national letters and symbols in two layouts, one per
// language group. Windows text for the screens may also carry the special codes 0x17..0x1D, single codes
// that the screens draw as symbols.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/texts/code_pages.h"

// Languages 0 (Polish) and 1 (English) form the Central European group (code page 1250); 2 to 5 (French,
// German, Spanish, Portuguese) the Western group (code page 1252).
enum class language_group : std::uint8_t { central_european, western };

constexpr language_group group_of_language(int language)
{
    return language >= 2 && language <= 5 ? language_group::western : language_group::central_european;
}

constexpr code_page code_page_of(language_group group)
{
    return group == language_group::central_european ? code_page::cp1250 : code_page::cp1252;
}

// Special codes of Windows text and the symbols they stand for.
enum special_code : std::uint8_t {
    special_superscript_2 = 0x17,
    special_superscript_3 = 0x18,
    special_rho = 0x19,
    special_delta = 0x1A,
    special_sigma = 0x1B,
    special_omega = 0x1C,
    special_root = 0x1D,
    special_next_subscript = 0x1E,
    special_next_superscript = 0x1F,
};

struct special_symbol {
    std::uint8_t code;
    char32_t unicode;
};

inline constexpr std::array<special_symbol, 7> special_symbols = {{
    {special_superscript_2, U'\u00B2'},
    {special_superscript_3, U'\u00B3'},
    {special_rho, U'\u03C1'},
    {special_delta, U'\u0394'},
    {special_sigma, U'\u03A3'},
    {special_omega, U'\u03A9'},
    {special_root, U'\u221A'},
}};

namespace display_charset_detail {

struct code_pair {
    std::uint8_t from;
    std::uint8_t to;
};

using pairs = std::initializer_list<code_pair>;

// Windows -> LCD, the same in both groups.
inline constexpr pairs windows_to_lcd_common = {
    {0x17, 0xB2}, {0x18, 0xB3}, {0x19, 0xE4}, {0x1A, 0xC4}, {0x1B, 0xCD}, {0x1C, 0xD2}, {0x1D, 0xD1},
    {0x89, 0xA5}, {0xB0, 0xF4}, {0xD7, 0xAA},
};
inline constexpr pairs windows_to_lcd_central = {
    {0x8C, 0xD3}, {0x8F, 0xD8}, {0x9C, 0xF3}, {0x9F, 0xF8}, {0xA3, 0xCC}, {0xA5, 0xC1},
    {0xAF, 0xDA}, {0xB3, 0xEC}, {0xB9, 0xE1}, {0xBF, 0xFA}, {0xC6, 0xC3}, {0xCA, 0xC5},
    {0xD1, 0xCE}, {0xD3, 0xCF}, {0xE6, 0xE3}, {0xEA, 0xE5}, {0xF1, 0xEE}, {0xF3, 0xEF},
};
inline constexpr pairs windows_to_lcd_western = {
    {0xBF, 0xBF}, {0xC4, 0xC2}, {0xC7, 0xC3}, {0xD1, 0xD9}, {0xD6, 0xCE}, {0xDC, 0xD5}, {0xDF, 0xEB},
    {0xE0, 0xE1}, {0xE1, 0xE0}, {0xE2, 0xF8}, {0xE3, 0xF7}, {0xE4, 0xE2}, {0xE7, 0xE3}, {0xE8, 0xE7},
    {0xE9, 0xE5}, {0xEA, 0xE6}, {0xED, 0xEA}, {0xEE, 0xE9}, {0xF1, 0xF9}, {0xF3, 0xED}, {0xF4, 0xEF},
    {0xF5, 0xEC}, {0xF6, 0xEE}, {0xFA, 0xF6}, {0xFC, 0xF5},
};

// LCD -> Windows with special codes, the same in both groups.
inline constexpr pairs lcd_to_windows_common = {
    {0xA5, 0x89}, {0xAA, 0xD7}, {0xB2, 0x17}, {0xB3, 0x18},
    {0xC4, 0x1A}, {0xCD, 0x1B}, {0xE4, 0x19}, {0xF4, 0xB0},
};
inline constexpr pairs lcd_to_windows_central = {
    {0xC1, 0xA5}, {0xC3, 0xC6}, {0xC5, 0xCA}, {0xCC, 0xA3}, {0xCE, 0xD1}, {0xCF, 0xD3}, {0xD1, 0x1D},
    {0xD2, 0x1C}, {0xD3, 0x8C}, {0xD8, 0x8F}, {0xDA, 0xAF}, {0xE1, 0xB9}, {0xE3, 0xE6}, {0xE5, 0xEA},
    {0xEC, 0xB3}, {0xEE, 0xF1}, {0xEF, 0xF3}, {0xF3, 0x9C}, {0xF8, 0x9F}, {0xFA, 0xBF},
};
inline constexpr pairs lcd_to_windows_western = {
    {0xBF, 0xBF}, {0xC2, 0xC4}, {0xC3, 0xC7}, {0xCE, 0xD6}, {0xD5, 0xDC}, {0xD9, 0xD1}, {0xE0, 0xE1},
    {0xE1, 0xE0}, {0xE2, 0xE4}, {0xE3, 0xE7}, {0xE5, 0xE9}, {0xE6, 0xEA}, {0xE7, 0xE8}, {0xE9, 0xEE},
    {0xEA, 0xED}, {0xEB, 0xDF}, {0xEC, 0xF5}, {0xED, 0xF3}, {0xEE, 0xF6}, {0xEF, 0xF4}, {0xF5, 0xFC},
    {0xF6, 0xFA}, {0xF7, 0xE3}, {0xF8, 0xE2}, {0xF9, 0xF1},
};

// Plain Windows text replaces the symbols the code page lacks: superscripts become digits in the Central
// European group and the code page's own superscripts in the Western group, Sigma becomes "E", and rho,
// Delta, root and Omega are dropped.
inline constexpr pairs lcd_to_plain_central = {{0xB2, '2'}, {0xB3, '3'}, {0xCD, 'E'},
                                               {0xC4, 0}, {0xE4, 0}, {0xD1, 0}, {0xD2, 0}};
inline constexpr pairs lcd_to_plain_western = {{0xB2, 0xB2}, {0xB3, 0xB3}, {0xCD, 'E'}, {0xC4, 0}, {0xE4, 0}};

// Codes 0x10..0xFF of Windows text; 0 = dropped. Codes below 0x10 are dropped before the table is asked.
constexpr std::array<std::uint8_t, 256> make_windows_to_lcd(language_group group)
{
    std::array<std::uint8_t, 256> table{};
    for (int c = 0x20; c < 0x7F; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
    // Characters that the device's text entry does not take.
    for (int c : {0x23, 0x24, 0x26, 0x27, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E})
        table[static_cast<std::size_t>(c)] = 0;
    for (auto p : windows_to_lcd_common) table[p.from] = p.to;
    for (auto p : group == language_group::central_european ? windows_to_lcd_central : windows_to_lcd_western)
        table[p.from] = p.to;
    return table;
}

// Codes 0xA0..0xFF of LCD text (index code - 0xA0); 0 = dropped.
constexpr std::array<std::uint8_t, 96> make_lcd_to_windows(language_group group, bool plain)
{
    std::array<std::uint8_t, 96> table{};
    const bool central = group == language_group::central_european;
    for (auto p : lcd_to_windows_common) table[p.from - 0xA0u] = p.to;
    for (auto p : central ? lcd_to_windows_central : lcd_to_windows_western) table[p.from - 0xA0u] = p.to;
    if (plain)
        for (auto p : central ? lcd_to_plain_central : lcd_to_plain_western) table[p.from - 0xA0u] = p.to;
    return table;
}

inline constexpr std::array<std::array<std::uint8_t, 256>, 2> windows_to_lcd_tables = {
    make_windows_to_lcd(language_group::central_european), make_windows_to_lcd(language_group::western)};

// [group][plain]
inline constexpr std::array<std::array<std::array<std::uint8_t, 96>, 2>, 2> lcd_to_windows_tables = {{
    {make_lcd_to_windows(language_group::central_european, false),
     make_lcd_to_windows(language_group::central_european, true)},
    {make_lcd_to_windows(language_group::western, false), make_lcd_to_windows(language_group::western, true)},
}};

}  // namespace display_charset_detail

// The LCD code of a Windows code (0x10..0xFF; codes below 0x10 give 0); 0 when the code is dropped.
constexpr std::uint8_t windows_to_lcd(language_group group, std::uint8_t code)
{
    if (code < 0x10) return 0;
    return display_charset_detail::windows_to_lcd_tables[static_cast<std::size_t>(group)][code];
}

// The Windows code of an LCD code 0xA0..0xFF, with special codes or plain; 0 when the code is dropped.
constexpr std::uint8_t lcd_to_windows(language_group group, std::uint8_t code, bool plain)
{
    if (code < 0xA0) return 0;
    return display_charset_detail::lcd_to_windows_tables[static_cast<std::size_t>(group)][plain ? 1 : 0]
                                                        [code - 0xA0u];
}

// The LCD code that a group holds for a Unicode character outside ASCII, or 0 when the group has no glyph
// for it. A code counts only when it converts back to the same Windows character, so the letters the
// device's text entry accepts but cannot show (the Western group's Omega and root) are refused.
constexpr std::uint8_t unicode_to_lcd(language_group group, char32_t code_point)
{
    if (code_point < 0x80) return 0;
    int windows = -1;
    for (auto s : special_symbols)
        if (s.unicode == code_point) windows = s.code;
    if (windows < 0) windows = unicode_to_code_page(code_page_of(group), code_point);
    if (windows < 0) return 0;
    const std::uint8_t lcd = windows_to_lcd(group, static_cast<std::uint8_t>(windows));
    if (lcd < 0x80 || lcd_to_windows(group, lcd, false) != windows) return 0;
    return lcd;
}

// The Unicode character of an LCD code 0x80..0xFF in a group, or 0 when the group has none.
constexpr char32_t lcd_to_unicode(language_group group, std::uint8_t code)
{
    const std::uint8_t windows = lcd_to_windows(group, code, false);
    if (windows == 0) return 0;
    for (auto s : special_symbols)
        if (s.code == windows) return s.unicode;
    return code_page_to_unicode(code_page_of(group), windows);
}
