#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/device_texts/row_parser.h"

namespace {

using device_text_rows_reader::failure;
using device_text_rows_reader::parse_row;

constexpr auto ce = language_group::central_european;
constexpr auto we = language_group::western;

std::string english_row_file()
{
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/device_texts/en.txt", std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The English row file with the line of one slot replaced.
std::string with_slot(int slot, const std::string& text)
{
    std::string content = english_row_file();
    const std::string prefix = std::to_string(slot) + ": ";
    const std::size_t at = content.find("\n" + prefix) + 1;
    const std::size_t end = content.find('\n', at);
    return content.replace(at, end - at, prefix + text);
}

std::string refusal(const std::string& content, language_group group)
{
    try {
        parse_row(content, group, "xx.txt");
    } catch (const failure& f) {
        return f.message;
    }
    return "";
}

TEST(DeviceTextRowReader, ReadsReadableFormsAndNationalLetters)
{
    const auto row = parse_row(with_slot(5, "Łódź\\tżar\\n20`tC ³"), ce, "pl.txt");
    ASSERT_EQ(row.size(), 751u);
    EXPECT_EQ(row[5], "\xCC\xEF" "d\xF8\t\xFA" "ar\n20`tC \xB3");
    EXPECT_EQ(row[631], "Char: ");
    EXPECT_EQ(row[637], "");
    EXPECT_EQ(parse_row(with_slot(5, "¿Año? Größe"), we, "es.txt")[5], "\xBF" "A\xF9o? Gr\xEE\xEB" "e");
    // Windows line endings and a byte order mark are file format, not text.
    std::string crlf;
    for (char c : english_row_file()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(parse_row("\xEF\xBB\xBF" + crlf, ce, "en.txt"), parse_row(english_row_file(), ce, "en.txt"));
}

TEST(DeviceTextRowReader, RefusesWhatTheDeviceCannotHoldNamingFileSlotAndCharacter)
{
    const std::string english = english_row_file();
    const struct {
        std::string content;
        language_group group;
        const char* message;
    } cases[] = {
        {with_slot(5, "Straße"), ce, "xx.txt line 6, slot 5: character U+00DF \"ß\" has no code in the Central European group"},
        {with_slot(7, "Ω"), we, "slot 7: character U+03A9 \"Ω\" has no code in the Western group"},
        {with_slot(7, "√"), we, "U+221A"},
        {with_slot(8, "Ś"), we, "U+015A"},
        {with_slot(9, "€"), ce, "U+20AC"},
        {with_slot(3, "a\\qb"), ce, "slot 3: unknown readable form"},
        {with_slot(3, "ab\\"), ce, "slot 3: unknown readable form"},
        {with_slot(3, "ab`"), ce, "slot 3: a grave accent must be followed"},
        {with_slot(3, "`ó"), ce, "slot 3: a grave accent must be followed"},
        {with_slot(3, "a\tb"), ce, "slot 3: control character U+0009"},
        {with_slot(3, "x\\bN"), ce, "slot 3: \\b begins a message only at the start"},
        {with_slot(3, "\\bQhello"), ce, "slot 3: \\b begins a message only at the start"},
        {with_slot(3, "\xC3("), ce, "slot 3: not valid UTF-8"},
        {english.substr(0, english.find("\n12: ") + 1) + english.substr(english.find("\n13: ") + 1), ce,
         "line 13, slot 12: expected the line to begin with \"12: \""},
        {english.substr(0, english.rfind("750: ")), ce, "xx.txt: 750 slots, expected 751"},
        {english + "751: extra\n", ce, "xx.txt: more than 751 slots (line 752)"},
        {english + "\n", ce, "more than 751 slots"},
        {"", ce, "xx.txt: 0 slots, expected 751"},
    };
    for (const auto& c : cases) {
        const std::string got = refusal(c.content, c.group);
        EXPECT_NE(got.find(c.message), std::string::npos) << "expected \"" << c.message << "\", got \"" << got << "\"";
    }
}

// The names table is the one place that names a slot: read whole, it names each slot and each name once;
// a fault stops the build with the line.
TEST(DeviceTextNames, TheTableNamesEachSlotOnceAndRefusesWhatNoIdentifierCouldHold)
{
    using device_text_rows_reader::parse_names;
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/device_texts/names.txt", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    const auto names = parse_names(table.str(), "names.txt");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front().slot, 0);
    EXPECT_EQ(names.front().name, "text_settings");

    struct refused_case {
        std::string content;
        std::string message;
    };
    const refused_case cases[] = {
        {"3: text_a\n3: text_b\n", "names.txt line 2: slots must ascend"},
        {"4: text_a\n3: text_b\n", "names.txt line 2: slots must ascend"},
        {"3: text_a\n5: text_a\n", "names.txt line 2: \"text_a\" names slot 3 already"},
        {"751: text_a\n", "names.txt line 1: slot 751 past the last, 750"},
        {"3: remove\n", "\"remove\" is no name"},
        {"3: text_\n", "\"text_\" is no name"},
        {"3: text_Remove\n", "\"text_Remove\" is no name"},
        {"3: text_a b\n", "\"text_a b\" is no name"},
        {"3 text_a\n", "names.txt line 1: expected \"N: name\""},
        {": text_a\n", "names.txt line 1: expected \"N: name\""},
    };
    for (const refused_case& c : cases) {
        std::string got;
        try {
            parse_names(c.content, "names.txt");
        } catch (const failure& f) {
            got = f.message;
        }
        EXPECT_NE(got.find(c.message), std::string::npos) << "expected \"" << c.message << "\", got \"" << got << "\"";
    }
}

}  // namespace
