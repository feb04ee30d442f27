// Each translated language keeps one word per term of the device, written down in its glossary
// (resources/glossary/<code>.txt): no device text, interface text or own message of the program whose
// English twin speaks of a term may use a word the glossary refuses for it, and the glossary's own words
// are those the texts use.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "glossary.h"
#include "translation_files.h"

namespace {

TEST(Glossary, MatchesWordsWhateverTheirCaseAndAccents)
{
    const struct {
        const char* text;
        const char* word;
        bool held;
    } cases[] = {
        {" HAUPTERGEBNISSE ", "ergebnis", true},  // inside a compound
        {"Przelicznik przepływu", "<licznik", false},
        {" LICZNIKA ", "<licznik", true},
        {" WZÓR ", "<wzor", true},
        {"ŁÓDŹ", "lodz", true},
        {" MESSGRÖSSE ", "größe", true},
        {"ECRA PRINCIPAL", "<ecrã", true},
        {"Tuyère ISA1932", "<tu>", false},
        {"Wenn du willst", "<du>", true},
        {"Il manque\nsans doute", "manque sans", true},  // a line break is a blank
        {"Datei", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holds_word(fold_for_matching(c.text), c.word), c.held) << c.text << " / " << c.word;
}

TEST(Glossary, ReadsItsLinesAndRefusesLinesOutsideTheFormat)
{
    std::string error;
    const auto entries = parse_glossary(
        "# comment\n\nscreen, screens = plansza (LCD) / not: <ekran, <wyświetl> / except: UI 41, D 686, own 1 (why)\n"
        "form of address = kliknij\n",
        error);
    ASSERT_EQ(entries.size(), 2u) << error;
    EXPECT_EQ(entries[0].english, (std::vector<std::string>{"screen", "screens"}));
    EXPECT_EQ(entries[0].words, std::vector<std::string>{"plansza"});
    EXPECT_EQ(entries[0].refused, (std::vector<std::string>{"<ekran", "<wyświetl>"}));
    EXPECT_EQ(entries[0].excepted, (std::vector<text_place>{
                                        {text_kind::interface, 41}, {text_kind::device, 686}, {text_kind::own, 1}}));
    EXPECT_TRUE(entries[1].english.empty());

    const struct {
        const char* line;
        const char* error;
    } bad[] = {
        {"totaliser sumator", "no \" = \""},
        {"totaliser = ", "missing"},
        {" = sumator", "missing"},
        {"totaliser = sumator / nie: licznik", "must begin with"},
        {"totaliser = sumator / except: X 4", "neither"},
        {"totaliser = sumator / except: UI four", "no number"},
        {"totaliser = sumator / not: \xC5", "UTF-8"},
        {"# only a comment", "no entries"},
    };
    for (const auto& b : bad) {
        error.clear();
        EXPECT_TRUE(parse_glossary(b.line, error).empty()) << b.line;
        EXPECT_NE(error.find(b.error), std::string::npos) << b.line << ": " << error;
    }
}

// One kind of a language's texts, as written and folded for matching, with its English twins folded.
struct texts_under_test {
    std::vector<std::string> texts, folded, english;
};

// One language's glossary and its texts of every kind, in the order of text_kinds.
struct language_under_test {
    std::vector<glossary_entry> glossary;
    texts_under_test kinds[std::size(text_kinds)];
};

std::vector<std::string> split_words(const std::string& text)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        if (blank > start) words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

std::vector<std::string> folded(const std::vector<std::string>& texts)
{
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(fold_for_matching(t));
    return out;
}

class LanguageGlossary : public ::testing::TestWithParam<language_files> {
protected:
    void SetUp() override
    {
        std::string error;
        const std::string code = GetParam().code;
        const auto glossary = read_resource("glossary/" + code + ".txt");
        ASSERT_TRUE(glossary) << "glossary/" << code << ".txt cannot be read";
        t.glossary = parse_glossary(*glossary, error);
        ASSERT_FALSE(t.glossary.empty()) << "glossary/" << code << ".txt: " << error;
        for (const text_kind kind : text_kinds) {
            auto read = [&](const std::string& language_code, int language) {
                return kind == text_kind::device      ? read_device_row(language_code, language, error)
                       : kind == text_kind::interface ? read_interface_texts(language_code, error)
                                                      : read_own_texts(language_code, error);
            };
            texts_under_test& k = t.kinds[static_cast<int>(kind)];
            k.texts = read(code, GetParam().language);
            const auto english = read("en", 1);
            ASSERT_FALSE(english.empty()) << error;
            ASSERT_EQ(k.texts.size(), english.size()) << text_kind_prefix(kind) << error;
            k.folded = folded(k.texts);
            k.english = folded(english);
        }
    }

    // Whether the entry speaks to a text: its English twin holds one of the entry's English words.
    static bool speaks_to(const glossary_entry& entry, const std::string& folded_english)
    {
        if (entry.english.empty()) return true;
        for (const auto& word : entry.english)
            if (holds_word(folded_english, "<" + word)) return true;
        return false;
    }

    static bool uses_a_refused_word(const glossary_entry& entry, const std::string& folded_text)
    {
        for (const auto& word : entry.refused)
            if (holds_word(folded_text, word)) return true;
        return false;
    }

    language_under_test t;
};

TEST_P(LanguageGlossary, NamesEveryTermWithWordsItsTextsUse)
{
    const char* const terms[] = {"process value", "auxiliary value", "totaliser", "threshold", "archive",
                                 "screen", "relay", "RL", "4-20mA output", "formula",
                                 "differential pressure device", "reference conditions", "file", "save",
                                 "user", "password", "setting", "archiving", "auxiliary application",
                                 "resettable", "daily", "next", "change"};
    for (const char* term : terms) {
        bool named = false;
        for (const auto& entry : t.glossary)
            for (const auto& english : entry.english) named = named || english == term;
        EXPECT_TRUE(named) << "no entry for \"" << term << "\"";
    }
    bool address = false;
    for (const auto& entry : t.glossary) address = address || entry.english.empty();
    EXPECT_TRUE(address) << "no entry for the form of address";

    // Each word of a glossary entry begins a word of some text; its last letter may differ (inflection).
    for (const auto& entry : t.glossary)
        for (const auto& word : entry.words)
            for (std::string piece : split_words(fold_for_matching(word))) {
                if (piece.size() > 3) piece.pop_back();
                bool used = false;
                for (const auto& kind : t.kinds)
                    for (const auto& text : kind.folded) used = used || holds_word(text, "<" + piece);
                EXPECT_TRUE(used) << "\"" << word << "\" of \"" << entry.line << "\" stands in no text";
            }
}

TEST_P(LanguageGlossary, NoTextUsesAWordTheGlossaryRefuses)
{
    std::string found;
    for (const auto& entry : t.glossary) {
        for (const text_kind kind : text_kinds) {
            const texts_under_test& k = t.kinds[static_cast<int>(kind)];
            for (std::size_t i = 0; i < k.texts.size(); ++i) {
                const text_place place{kind, static_cast<int>(i)};
                const bool excepted =
                    std::find(entry.excepted.begin(), entry.excepted.end(), place) != entry.excepted.end();
                const bool refused = speaks_to(entry, k.english[i]) && uses_a_refused_word(entry, k.folded[i]);
                if (refused == excepted) continue;
                found += std::string("  ") + text_kind_prefix(kind) + std::to_string(i) +
                         (excepted ? " is excepted but uses no refused word" : " \"" + k.texts[i] + "\"") +
                         "\n    against \"" + entry.line + "\"\n";
            }
        }
        for (const auto& place : entry.excepted)
            if (place.index < 0 || place.index >= static_cast<int>(t.kinds[static_cast<int>(place.kind)].texts.size()))
                found += "  \"" + entry.line + "\" excepts a text that does not exist\n";
    }
    EXPECT_TRUE(found.empty()) << GetParam().code << ":\n" << found;
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, LanguageGlossary, ::testing::ValuesIn(translated_languages),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
