/*
 * Runs build_derived_tables on hand-made inputs and checks which values are shown, how rows are
 * ordered and split, how totaliser and main screen codes are numbered, and how users are sorted. A
 * test fills the values, order, users and position of a pass, calls run() and compares the tables.
 * The tables stay in the pass between runs, so a second run() also shows what the build keeps or
 * clears. Several expected lists include the entry that ends them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/document/derived_tables.h"
#include "tests/model/document/fake_values.h"

namespace {

using bytes = std::vector<std::uint8_t>;

struct pass {
    fake_values values;
    // Indexes of the auxiliary values in listing order; index 0 is value 54, so index 7 is value
    // 61.
    std::array<std::uint8_t, auxiliary_value_count> order{0, 1, 2, 3, 4, 5, 6, 7};
    users_area users;
    position where{1, 0, 0};
    derived_tables tables;

    // The result refers to the pass's own tables: the next run() changes what an earlier caller
    // sees.
    const derived_tables& run()
    {
        build_derived_tables({values.table, &values.masks, order, where, users}, tables);
        return tables;
    }
    bytes row(int k) const { return bytes(tables.value_rows[k].begin(), tables.value_rows[k].begin() + tables.row_length[k]); }
};

}  // namespace

TEST(DerivedTables, InactiveValuesAreShownOnlyOnTheSystemAndValueScreens)
{
    struct screen_case {
        std::uint8_t group;
        std::uint8_t shown;
    };
    // The three inactive values count as shown in groups 2 and 3, and not in groups 1 and 7.
    // Whatever the group, they add no active row and no totaliser, so those lists hold just their
    // end: 0 for the row lengths, {255, 0} for the pairs.
    for (const screen_case c : {screen_case{1, 0}, screen_case{2, 3}, screen_case{3, 3}, screen_case{7, 0}}) {
        auto p = std::make_unique<pass>();
        p->values.give(0, 0, false);
        p->values.give(5, 0, false);
        p->values.give(60, 4, false);
        p->where.group = c.group;
        const derived_tables& t = p->run();
        EXPECT_EQ(t.shown_value_count, c.shown) << int(c.group);
        EXPECT_EQ(t.active_row_lengths, bytes{0});
        EXPECT_EQ(t.totaliser_pair_count, 0);
        ASSERT_EQ(t.totaliser_pairs.size(), 1u);
        EXPECT_EQ(t.totaliser_pairs[0], std::make_pair(std::uint8_t{255}, std::uint8_t{0}));
    }
}

TEST(DerivedTables, RowsFollowTheCandidateOrderAndSplitAtTheirCapacity)
{
    auto p = std::make_unique<pass>();
    for (int v = 18; v < 28; ++v) p->values.give(v, 1);   // ten own values of B
    p->values.give(40, 2);
    p->values.give(41, 1);                                  // a value of C given to B is not B's candidate
    // With the order reversed, index 7 (value 61) comes before index 1 (value 55) at the end of
    // B's row.
    p->order = {7, 6, 5, 4, 3, 2, 1, 0};
    p->values.give(55, 1);
    p->values.give(61, 1);
    p->values.give(58, 3);
    p->values.give(57, 3, false);
    const derived_tables& t = p->run();

    EXPECT_EQ(p->row(1), (bytes{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 61, 55}));
    EXPECT_EQ(t.own_count[1], 10);
    EXPECT_EQ(p->row(2), bytes{40});
    EXPECT_EQ(p->row(3), bytes{58});
    EXPECT_EQ(t.own_count[3], 0);
    // 12 in row 1, one in row 2 and one in row 3. Value 41, given to an application other than its
    // own, and the inactive 57 are left out.
    EXPECT_EQ(t.shown_value_count, 14);
    EXPECT_EQ(t.active_values, (bytes{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 61, 55, 40, 58}));
    // An active row holds at most eight values, so B's twelve become 8 and 4. The empty first
    // application adds no length, and 0 ends the list.
    EXPECT_EQ(t.active_row_lengths, (bytes{8, 4, 1, 1, 0}));
}

TEST(DerivedTables, TotaliserCodesPairsAndMainScreenRows)
{
    auto p = std::make_unique<pass>();
    p->values.give(20, 1);                   // B, position 2: base 7 + 2
    p->values.masks.mask[20] = 0b0101;
    p->values.give(27, 1);                   // B, position 9: base 7 + 4
    p->values.masks.mask[27] = 0b1111;
    p->values.give(56, 1);                   // auxiliary: base 56 - 33
    p->values.masks.mask[56] = 0b1000;
    p->values.give(3, 0, false);             // inactive: no totalisers
    p->values.masks.mask[3] = 0b0001;
    p->values.give(4, 0);                    // active, no mask
    p->values.give(23, 1);                   // B, position 5: no totaliser code there
    p->values.masks.mask[23] = 0b0001;
    p->where = {5, 1, 20};
    const derived_tables& t = p->run();

    // A code is 4 x base + variant: value 20 has base 9 and variants 0 and 2, giving 36 and 38;
    // value 56 has base 23 and variant 3, giving 95.
    EXPECT_EQ(t.totaliser_codes, (bytes{36, 38, 44, 45, 46, 47, 95}));
    EXPECT_EQ(t.totaliser_row_lengths, (bytes{7, 0}));
    EXPECT_EQ(t.totaliser_pair_count, 8);
    using pr = std::pair<std::uint8_t, std::uint8_t>;
    // Value 23 has a pair although it has no totaliser code, hence eight pairs against seven
    // codes. The end pair is in the vector but not in the count.
    EXPECT_EQ(t.totaliser_pairs,
              (std::vector<pr>{{20, 0}, {20, 2}, {23, 0}, {27, 0}, {27, 1}, {27, 2}, {27, 3}, {56, 3}, {255, 0}}));
    // Main screen codes of B: position + 32 x (variant + 1); the auxiliary value sits at 56 - 36.
    EXPECT_EQ(t.main_screen_codes, (bytes{2 + 32, 2 + 96, 5 + 32, 9 + 32, 9 + 64, 9 + 96, 9 + 128, 20 + 128}));
    EXPECT_EQ(t.main_screen_row_lengths, (bytes{8, 0}));
}

TEST(DerivedTables, MainScreenRowsCloseAtFourteen)
{
    auto p = std::make_unique<pass>();
    for (int v = 0; v < 4; ++v) {
        p->values.give(v, 0);
        p->values.masks.mask[v] = 0b1111;
    }
    p->where = {7, 0, 0};
    p->tables.selected_cell = 0x123;
    const derived_tables& t = p->run();
    // Four values with four totalisers each give 16 codes, split into rows of 14 and 2.
    EXPECT_EQ(t.main_screen_codes.size(), 16u);
    EXPECT_EQ(t.main_screen_row_lengths, (bytes{14, 2, 0}));
    EXPECT_EQ(t.selected_cell, 0x123u);   // kept on the display screens
    // Same tables, another group: the cell selected before is cleared.
    p->where.group = 5;
    EXPECT_EQ(p->run().selected_cell, 0u);
}

TEST(DerivedTables, InputNeedingValuesKeepTheFirst23)
{
    auto p = std::make_unique<pass>();
    for (int v = 30; v < 60; ++v) p->values.give(v, v < 54 ? 1 : 0, true, static_cast<std::uint8_t>(1 + v % 3));
    // Value 10 is not given to any application, yet its category alone puts it first in the list.
    p->values.value[10].category = 2;
    const derived_tables& t = p->run();
    ASSERT_EQ(t.input_value_count, 23);
    EXPECT_EQ(t.input_values[0], 10);
    EXPECT_EQ(t.input_values[1], 30);
    // Value 10 takes entry 0 and values 30 to 51 take entries 1 to 22; 52 to 59 no longer fit.
    EXPECT_EQ(t.input_values[22], 51);
}

TEST(DerivedTables, UserOrderSortsNamesAsUnsignedBytes)
{
    auto p = std::make_unique<pass>();
    p->users.users[0].name = {'b', 'o', 'b'};
    p->users.users[2].name = {0xC5, 'a'};            // a national letter sorts after ASCII
    p->users.users[4].name = {'B', 'o', 'b'};
    p->users.users[7].name = {0, 'g', 'h', 'o'};     // no user, whatever follows
    p->users.users[9].name = {'b', 'o'};
    p->users.users[24].name = {'b', 'o', 'b', 0, 'x'};   // equal to user 1 up to its end
    const derived_tables& t = p->run();
    EXPECT_EQ(t.user_count, 5);
    // Entries are slot index + 1, so 0 can end the list. "Bob" leads because capitals sort before
    // small letters, "bo" comes before the longer "bob", and of the two equal names the lower
    // slot, user 1, comes first.
    EXPECT_EQ(bytes(t.user_order.begin(), t.user_order.begin() + 6), (bytes{5, 10, 1, 25, 3, 0}));
}
