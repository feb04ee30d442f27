// A language's glossary (resources/glossary/<code>.txt, format in README.md there) and the matching of its
// words in texts regardless of case and accents.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/device_texts/row_parser.h"

// A text in lower-case ASCII for matching: Latin letters lose their accents ("ß" becomes "ss"), line
// breaks, tabs and every other character beyond ASCII become blanks; text that is not UTF-8 folds to
// nothing (the readers refuse it first).
inline std::string fold_for_matching(std::string_view utf8)
{
    // U+00C0 to U+00DE and, 0x20 higher, U+00E0 to U+00FE; the multiplication and division signs are blanks.
    static constexpr char latin1[] = "aaaaaaaceeeeiiiidnooooo ouuuuyt";
    // U+0100 to U+017F.
    static constexpr char extended_a[] =
        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooo"
        "rrrrrrsssssssstttttt" "uuuuuuuuuuuuwwyyyzzzzzzs";
    static_assert(sizeof latin1 - 1 == 0xDF - 0xC0 && sizeof extended_a - 1 == 0x80);

    const auto decoded = device_text_rows_reader::decode_utf8(std::string(utf8));
    std::string out;
    if (!decoded) return out;
    for (char32_t c : *decoded) {
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
        else if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
        else if (c == 0xDF) out += "ss";
        else if (c >= 0xC0 && c < 0xDF) out += latin1[c - 0xC0];
        else if (c >= 0xE0 && c < 0xFF) out += latin1[c - 0xE0];
        else if (c == 0xFF) out += 'y';
        else if (c >= 0x100 && c < 0x180) out += extended_a[c - 0x100];
        else out += ' ';
    }
    return out;
}

// Whether a folded text holds a word. "<" before the word: only at the start of a word; ">" after it:
// only at the end of one; otherwise anywhere, inside compounds too.
inline bool holds_word(std::string_view folded_text, std::string_view word)
{
    const bool at_start = !word.empty() && word.front() == '<';
    if (at_start) word.remove_prefix(1);
    const bool at_end = !word.empty() && word.back() == '>';
    if (at_end) word.remove_suffix(1);
    const std::string folded_word = fold_for_matching(word);
    if (folded_word.empty()) return false;
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    for (std::size_t at = folded_text.find(folded_word); at != std::string_view::npos;
         at = folded_text.find(folded_word, at + 1)) {
        const std::size_t after = at + folded_word.size();
        if (at_start && at > 0 && letter(folded_text[at - 1])) continue;
        if (at_end && after < folded_text.size() && letter(folded_text[after])) continue;
        return true;
    }
    return false;
}

// The three kinds of translated text, as a glossary names them: "D n", "UI n", "own n".
enum class text_kind { device, interface, own };
constexpr text_kind text_kinds[] = {text_kind::device, text_kind::interface, text_kind::own};

inline const char* text_kind_prefix(text_kind kind)
{
    return kind == text_kind::device ? "D " : kind == text_kind::interface ? "UI " : "own ";
}

// Where a term's rule does not hold: a device text, an interface text or an own message by its number.
struct text_place {
    text_kind kind;
    int index;
    bool operator==(const text_place&) const = default;
};

struct glossary_entry {
    std::string line;                  // as written, for messages
    std::vector<std::string> english;  // the English words; none: the entry holds for every text
    std::vector<std::string> words;    // the language's words
    std::vector<std::string> refused;  // the words that must not stand for the term
    std::vector<text_place> excepted;  // texts that keep one: a fixed wording, or a text about something else
};

namespace glossary_detail {

inline std::string trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The comma-separated items of a field, without a note in parentheses at its end.
inline std::vector<std::string> items(std::string_view field)
{
    if (const auto note = field.find(" ("); note != std::string_view::npos && field.back() == ')')
        field = field.substr(0, note);
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t comma = field.find(',', start);
        const std::string item = trimmed(field.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!item.empty()) out.push_back(item);
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

}  // namespace glossary_detail

// The entries of a glossary file; an empty list with `error` set on a line that does not follow the format.
inline std::vector<glossary_entry> parse_glossary(const std::string& content, std::string& error)
{
    using namespace glossary_detail;
    std::vector<glossary_entry> entries;
    std::size_t line_start = 0;
    for (int number = 1; line_start < content.size(); ++number) {
        std::size_t line_end = content.find('\n', line_start);
        if (line_end == std::string::npos) line_end = content.size();
        const std::string line = content.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        if (line.empty() || line[0] == '#') continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + " \"" + line + "\": " + why;
            return std::vector<glossary_entry>{};
        };
        if (!device_text_rows_reader::decode_utf8(line)) return fail("not valid UTF-8");
        glossary_entry entry{line, {}, {}, {}, {}};
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            const std::size_t slash = line.find(" / ", start);
            parts.push_back(line.substr(start, slash == std::string::npos ? slash : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 3;
        }
        const std::size_t equals = parts[0].find(" = ");
        if (equals == std::string::npos) return fail("no \" = \" between the English words and the word");
        const std::string english = trimmed(std::string_view(parts[0]).substr(0, equals));
        const bool every_text = english == "form of address";
        if (!every_text) entry.english = items(english);
        entry.words = items(std::string_view(parts[0]).substr(equals + 3));
        if ((!every_text && entry.english.empty()) || entry.words.empty())
            return fail("the English words or the word are missing");
        for (std::size_t p = 1; p < parts.size(); ++p) {
            const std::string_view part = parts[p];
            if (part.rfind("not: ", 0) == 0) {
                entry.refused = items(part.substr(5));
            } else if (part.rfind("except: ", 0) == 0) {
                for (const std::string& place : items(part.substr(8))) {
                    auto names_it = [&](text_kind k) { return place.rfind(text_kind_prefix(k), 0) == 0; };
                    const text_kind* kind = std::find_if(std::begin(text_kinds), std::end(text_kinds), names_it);
                    if (kind == std::end(text_kinds))
                        return fail("\"" + place + "\" is neither \"D n\", \"UI n\" nor \"own n\"");
                    const std::string number_text = place.substr(std::string_view(text_kind_prefix(*kind)).size());
                    if (number_text.empty() || number_text.find_first_not_of("0123456789") != std::string::npos)
                        return fail("\"" + place + "\" has no number");
                    entry.excepted.push_back({*kind, std::stoi(number_text)});
                }
            } else {
                return fail("a part after \" / \" must begin with \"not: \" or \"except: \"");
            }
        }
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) error = "no entries";
    return entries;
}
