// Reading a device text row file: the readable UTF-8 form to texts in the display character set.
// Used by the generator, and by the tests that check its refusals.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/texts/device_text_counts.h"
#include "model/texts/display_charset.h"

namespace device_text_rows_reader {

// A fault in a row file; the message names the file, the line and slot, and the character.
struct failure {
    std::string message;
};

inline const char* group_name(language_group group)
{
    return group == language_group::central_european ? "Central European" : "Western";
}

inline std::string code_point_name(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

inline std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Decodes strict UTF-8; nullopt on a malformed sequence.
inline std::optional<std::u32string> decode_utf8(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// One text of a row, from its readable form to bytes of the display character set.
inline std::string encode_text(const std::u32string& text, language_group group, const std::string& where)
{
    auto fail = [&](const std::string& what) { throw failure{where + ": " + what}; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\\') {
            const char32_t e = i + 1 < text.size() ? text[i + 1] : 0;
            switch (e) {
            case U'n': out += '\n'; break;
            case U't': out += '\t'; break;
            case U'r': out += '\r'; break;
            case U'b': out += '\b'; break;
            default: fail("unknown readable form after \"\\\" (only \\n, \\t, \\r and \\b exist)");
            }
            ++i;
        } else if (c == U'`') {
            const char32_t x = i + 1 < text.size() ? text[i + 1] : 0;
            if (x < 0x20 || x > 0x7E)
                fail("a grave accent must be followed by an ASCII character (it escapes the next character)");
            out += '`';
            out += static_cast<char>(x);
            ++i;
        } else if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            fail("control character " + code_point_name(c) + " (write line breaks and tabs as \\n and \\t)");
        } else {
            const std::uint8_t lcd = unicode_to_lcd(group, c);
            if (lcd == 0)
                fail("character " + code_point_name(c) + " \"" + utf8(c) + "\" has no code in the " +
                     group_name(group) + " group");
            out += static_cast<char>(lcd);
        }
    }
    // A device message is 0x08 and its style letter at the start; 0x08 means nothing elsewhere.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\b') continue;
        const char style = i + 1 < out.size() ? out[i + 1] : 0;
        if (i != 0 || (style != 'N' && style != 'S' && style != 'X' && style != 'K'))
            fail("\\b begins a message only at the start of a text, followed by N, S, X or K");
    }
    return out;
}

// The texts of one row file's content (UTF-8, one "N: text" line per slot) in the group's LCD code.
// The lines of a file, without a byte order mark before the first and without their endings.
inline std::vector<std::string> lines_of(std::string content)
{
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a line ending, never text (\r is written)
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

inline std::vector<std::string> parse_row(const std::string& content, language_group group, const std::string& file)
{
    const std::vector<std::string> lines = lines_of(content);
    std::vector<std::string> row;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int slot = static_cast<int>(n);
        const std::string where = file + " line " + std::to_string(n + 1) + ", slot " + std::to_string(slot);
        const std::string prefix = std::to_string(slot) + ": ";
        if (slot >= device_text_count)
            throw failure{file + ": more than " + std::to_string(device_text_count) + " slots (line " +
                          std::to_string(n + 1) + ")"};
        if (lines[n].rfind(prefix, 0) != 0)
            throw failure{where + ": expected the line to begin with \"" + prefix + "\" (slots 0 to " +
                          std::to_string(device_text_count - 1) + ", in order)"};
        const auto text = decode_utf8(lines[n].substr(prefix.size()));
        if (!text) throw failure{where + ": not valid UTF-8"};
        row.push_back(encode_text(*text, group, where));
    }
    if (row.size() != static_cast<std::size_t>(device_text_count))
        throw failure{file + ": " + std::to_string(row.size()) + " slots, expected " +
                      std::to_string(device_text_count)};
    return row;
}

// A slot as the model names it.
struct slot_name {
    int slot;
    std::string name;
};

// The names table (resources/device_texts/names.txt): "N: name" a line, slots ascending, each name "text_"
// followed by lower-case letters, digits and underscores, and no name given twice. The names are kept
// apart from the rows, so that no translation changes them.
inline std::vector<slot_name> parse_names(const std::string& content, const std::string& file)
{
    std::vector<slot_name> names;
    std::vector<std::string> lines = lines_of(content);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = file + " line " + std::to_string(n + 1);
        const std::string& line = lines[n];
        const std::size_t colon = line.find(": ");
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        if (digits == 0 || digits > 3 || colon != digits) throw failure{where + ": expected \"N: name\""};
        const int slot = std::stoi(line.substr(0, digits));
        if (slot >= device_text_count)
            throw failure{where + ": slot " + std::to_string(slot) + " past the last, " +
                          std::to_string(device_text_count - 1)};
        if (!names.empty() && slot <= names.back().slot) throw failure{where + ": slots must ascend, each named once"};
        const std::string name = line.substr(colon + 2);
        bool identifier = name.rfind("text_", 0) == 0 && name.size() > 5;
        for (char c : name) identifier = identifier && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
        if (!identifier) throw failure{where + ": \"" + name + "\" is no name of the form text_lower_case_1"};
        for (const slot_name& earlier : names)
            if (earlier.name == name)
                throw failure{where + ": \"" + name + "\" names slot " + std::to_string(earlier.slot) + " already"};
        names.push_back({slot, name});
    }
    return names;
}

}  // namespace device_text_rows_reader
