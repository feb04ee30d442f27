// The reader of medium and characteristic files: what it accepts, what it refuses with which device text,
// and the points it hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/file/media_definition.h"

namespace {

struct file_case {
    const char* what;
    bool medium;
    std::string text;
    int refusal;
    std::string name = {};
    std::vector<media_point> first = {};
    std::vector<media_point> second = {};
};

media_definition read(const std::string& text, bool medium, const media_name_check& check = {},
                      const media_number_scales& scales = {})
{
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return read_media_definition(bytes, medium, check, scales);
}

bool same_points(const std::vector<media_point>& a, const std::vector<media_point>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const media_point& p, const media_point& q) { return p.x == q.x && p.y == q.y; });
}

const std::string oil = "#medium Oil Q\n20 900\n100 850\n#\n20 40\n100 200\n";
const std::vector<media_point> oil_density = {{20, 900}, {100, 850}}, oil_enthalpy = {{20, 40}, {100, 200}};

const file_case accepted[] = {
    {"a plain medium", true, oil, media_accepted, "Oil", oil_density, oil_enthalpy},
    {"words, units, separators and a decimal point before digits between the numbers", true,
     "\r\n  #medium\nGlycol_30\n(A)\nT = 20 C: rho 1050,5 kg;\nT = 80.5 C: rho 1020.25\n# enthalpy .\n"
     "20: 84 kJ\n80,5: 330\n",
     media_accepted, "Glycol_30", {{20, 1050.5f}, {80.5f, 1020.25f}}, {{20, 84}, {80.5f, 330}}},
    {"a lone minus is no number", true, "#medium Oil Q 20 - 900 100 850 # 20 -5 100 200", media_accepted, "Oil",
     oil_density, {{20, -5}, {100, 200}}},
    {"a minus without digits is no number either", true, "#medium Oil Q 20 -. 900 100 850 # 20 40 100 200",
     media_accepted, "Oil", oil_density, oil_enthalpy},
    {"#chka", false, "#chka Valve 0 0\n50 70\n100 100", media_accepted, "Valve", {{0, 0}, {50, 70}, {100, 100}}},
    {"#char, a table after a # before the first number, and what follows the table", false,
     "#char Valve # 0 0 100 100 # 5 4 3", media_accepted, "Valve", {{0, 0}, {100, 100}}},
    {"negative numbers and nine characters", false, "#chka Neg -99999999 -1,234567 123456789 1.2345678",
     media_accepted, "Neg", {{-99999999.0f, -1.234567f}, {123456789.0f, 1.2345678f}}},
    {"a name of twelve characters, letters and digits", false, "#chka A23456789012 0 0 1 1", media_accepted,
     "A23456789012", {{0, 0}, {1, 1}}},
    {"the character that ends a name goes with it", false, "#chka Valve-7 8 9 10", media_accepted, "Valve",
     {{7, 8}, {9, 10}}},
    {"codes from 128 are letters", false, "#chka \xB3\xF3" "d\xBF 0 0 1 1", media_accepted, "\xB3\xF3" "d\xBF",
     {{0, 0}, {1, 1}}},
    {"the symbol is the next letter after digits", true, "#medium Oil 5 Q 20 900 100 850 # 20 40 100 200",
     media_accepted, "Oil", oil_density, oil_enthalpy},
};

const file_case refused[] = {
    {"an empty file", true, "", refusal_medium_keyword},
    {"no #", true, "medium Oil Q", refusal_medium_keyword},
    {"something before the #", true, "x#medium Oil Q", refusal_medium_keyword},
    {"another keyword", true, "#Medium Oil Q", refusal_medium_keyword},
    {"a letter right after the keyword", true, "#mediums Oil Q", refusal_medium_keyword},
    {"a characteristic's keyword for a medium", true, "#chka Oil Q", refusal_medium_keyword},
    {"a medium's keyword for a characteristic", false, "#medium Valve 0 0 1 1", refusal_characteristic_keyword},
    {"a letter right after #char", false, "#chart Valve 0 0 1 1", refusal_characteristic_keyword},
    {"the file ends at the keyword", true, "#medium", refusal_name},
    {"no name", false, "#chka -- ", refusal_name},
    {"a name of thirteen characters", false, "#chka A234567890123 0 0 1 1", refusal_name},
    {"no symbol", true, "#medium Oil 20 900", refusal_symbol},
    {"D is no medium's letter", true, "#medium Oil D " + oil.substr(14), refusal_symbol},
    {"a lower-case symbol", true, "#medium Oil q " + oil.substr(14), refusal_symbol},
    {"a letter after the symbol", true, "#medium Oil QR " + oil.substr(14), refusal_symbol},
    {"a national letter as the symbol", true, "#medium Oil \xC4 20 900", refusal_symbol},
    {"a number of ten characters", false, "#chka Valve 0 0 1 1234567890", refusal_number_length},
    {"a minus counts", false, "#chka Valve -123456789 0 1 1", refusal_number_length},
    {"an x equal to the one before", false, "#chka Valve 0 0 0 1", refusal_order},
    {"an x below the one before", true, "#medium Oil Q 100 900 20 850 # 20 40 100 200", refusal_order},
    {"the second table out of order", true, "#medium Oil Q 20 900 100 850 # 20 40 20 200", refusal_order},
    {"a negative density", true, "#medium Oil Q 20 -900 100 850 # 20 40 100 200", refusal_negative_density},
    {"a medium of one table", true, "#medium Oil Q 20 900 100 850", refusal_one_table},
    {"a medium's first table of one point", true, "#medium Oil Q 20 900 # 20 40 100 200", refusal_few_points},
    {"a medium's second table of one point", true, "#medium Oil Q 20 900 100 850 # 20 40", refusal_few_points},
    {"an empty second table", true, "#medium Oil Q 20 900 100 850 # # 20 40 100 200", refusal_few_points},
    {"a medium's table of an odd count", true, "#medium Oil Q 20 900 100 # 20 40 100 200",
     refusal_incomplete_medium},
    {"a characteristic's table of an odd count", false, "#chka Valve 0 0 1", refusal_incomplete_characteristic},
    {"a characteristic of one point", false, "#chka Valve 0 0", refusal_few_points},
    {"a characteristic without numbers", false, "#chka Valve", refusal_few_points},
};

}  // namespace

TEST(MediaDefinition, AcceptedFilesGiveTheirNameSymbolAndPoints)
{
    for (const file_case& c : accepted) {
        SCOPED_TRACE(c.what);
        const media_definition d = read(c.text, c.medium);
        ASSERT_EQ(d.refusal, media_accepted);
        EXPECT_EQ(d.name, c.name);
        EXPECT_TRUE(same_points(d.tables[0], c.first));
        EXPECT_TRUE(same_points(d.tables[1], c.second));
        EXPECT_EQ(d.points[0], c.first.size());
        EXPECT_EQ(d.points[1], c.second.size());
    }
    EXPECT_EQ(read(oil, true).symbol, 'Q');
}

TEST(MediaDefinition, EachFaultIsRefusedWithItsDeviceText)
{
    for (const file_case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.text, c.medium).refusal, c.refusal);
    }
}

TEST(MediaDefinition, TheNameCheckRunsRightAfterTheNameAndGivesTheStoredName)
{
    std::string seen;
    const media_name_check upper = [&](std::string& name) {
        seen = name;
        name = "OIL";
        return media_accepted;
    };
    EXPECT_EQ(read(oil, true, upper).name, "OIL");
    EXPECT_EQ(seen, "Oil");
    // Its refusal comes before anything after the name is read.
    const media_name_check too_wide = [](std::string&) { return int{refusal_name_width}; };
    EXPECT_EQ(read("#medium Oil D 20", true, too_wide).refusal, refusal_name_width);
}

TEST(MediaDefinition, AMediumsNumbersAreScaledBeforeTheyAreChecked)
{
    media_number_scales scales;
    scales.temperature = {0.5, 255.0};
    scales.density = {16.0, 0};
    scales.enthalpy = {2.0, 0};
    const media_definition d = read(oil, true, {}, scales);
    ASSERT_EQ(d.refusal, media_accepted);
    EXPECT_TRUE(same_points(d.tables[0], {{265, 14400}, {305, 13600}}));
    EXPECT_TRUE(same_points(d.tables[1], {{265, 80}, {305, 400}}));
    // Two temperatures that the scale makes one are out of order.
    scales.temperature = {1e-9, 300.0};
    EXPECT_EQ(read(oil, true, {}, scales).refusal, refusal_order);
    // A characteristic keeps its numbers as written.
    EXPECT_TRUE(same_points(read("#chka V 1 2 3 4", false, {}, scales).tables[0], {{1, 2}, {3, 4}}));
}

TEST(MediaDefinition, ATableLongerThanABlockHoldsIsCountedWhole)
{
    std::string text = "#chka Long";
    const std::size_t points = media_point_limit + 5;
    for (std::size_t i = 0; i < points; ++i) text += " " + std::to_string(i) + " 1";
    const media_definition d = read(text, false);
    ASSERT_EQ(d.refusal, media_accepted);
    EXPECT_EQ(d.points[0], points);
    EXPECT_EQ(d.tables[0].size(), media_point_limit);
    EXPECT_GT(media_record_length(d.points[0]), media_block_size);
}
