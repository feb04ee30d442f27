// The Polish titles that the screens quote stand in the Polish interface texts exactly as quoted.
#include <gtest/gtest.h>

#include <string>

#include "translation_files.h"

namespace {

TEST(PolishInterfaceTexts, TitlesTheScreensQuoteStandAsQuoted)
{
    std::string error;
    const auto polish = read_interface_texts("pl", error);
    ASSERT_FALSE(polish.empty()) << error;
    const struct {
        int index;
        const char* text;
    } quoted[] = {
        {71, " PLANSZE INDYWIDUALNE "}, {72, " WYNIK POMIAROWY "}, {73, " WYNIK OBLICZANY "},
        {74, " NASYCENIE PARY "},       {75, " WYNIK DODATKOWY "}, {76, " WYNIK DODATKOWY "},
        {87, " PRZYPISANIE "},          {101, " REAKCJA NA AWARIĘ "}, {102, "Zdarzenie"},
        {103, " ZWARCIE "},             {104, " ROZWARCIE "},
    };
    for (const auto& q : quoted) EXPECT_EQ(polish.at(static_cast<std::size_t>(q.index)), q.text) << q.index;
}

}  // namespace
