// Where the section table sends the item ids of each section family: the path, the presentation kind
// and the caption override, seen from a tree that echoes the path it is walked with.
#include <gtest/gtest.h>

#include "tests/model/screen/screen_fixture.h"

namespace {

constexpr int kept = -1;   // the section sets no presentation kind
constexpr std::uint8_t sentinel_kind = 77;

struct route_case {
    std::uint32_t id;
    int system, value;
    const char* path;      // as the echo root reads it
    int kind;
    const char* caption;   // the override, or null when the caption is the path
};

const route_case route_cases[] = {
    // Measurement systems: the application comes from the instance in 20 and 22, else the position.
    {item_id(20, 2, 3), 0, 0, "4.1.17", kept, nullptr},
    {item_id(20, 3, 4), 0, 0, "4.2", kept, nullptr},
    {item_id(20, 1, 5), 2, 0, "4.0.0", kept, nullptr},
    {item_id(22, 2, 7), 0, 0, "4.1.15.8", kept, nullptr},
    {item_id(22, 3, 8), 0, 0, "5.2.2", kept, nullptr},
    {item_id(22, 1, 10), 0, 0, "5.0.0.8", kept, nullptr},
    {item_id(24, 0, 6), 1, 0, "4.1.6", 8, nullptr},
    {item_id(25, 0, 7), 2, 0, "4.2.5.0", 3, nullptr},
    {item_id(26, 0, 11), 0, 0, "4.0.5.4", 6, "Saturation"},
    {item_id(27, 0, 12), 0, 0, "4.0.5.4", 5, "Superheating"},
    {item_id(24, 0, 32), 0, 0, "4.0.10", 1, nullptr},
    {item_id(24, 0, 34), 1, 0, "4.1.12", 8, nullptr},
    // Flow elements, their formulas and the results.
    {item_id(28, 0, 3), 1, 0, "4.1.2", 0, nullptr},
    {item_id(45, 0, 5), 1, 0, "4.1.2.1", 8, "p\x1E" "0"},
    {item_id(30, 0, 7), 0, 0, "4.0.4.3", 9, "\x1A\x1Ep"},
    {item_id(46, 0, 19), 2, 0, "4.2.4.14", 0, nullptr},
    {item_id(29, 0, 5), 1, 0, "4.1.1", 1, nullptr},
    {item_id(31, 0, 9), 1, 0, "4.1.3", 0, nullptr},
    {item_id(32, 0, 5), 2, 0, "4.2.15.8", kept, nullptr},
    // One process value: display screens, details, thresholds, totalisers.
    {item_id(33, 0, 3), 1, 20, "1.2.26.0", 1, nullptr},
    {item_id(33, 0, 6), 1, 20, "1.2.26", 0, nullptr},
    {item_id(33, 0, 20), 4, 55, "1.5.61.8", kept, nullptr},
    {item_id(33, 0, 35), 0, 0, "15.2", 255, nullptr},
    {item_id(33, 0, 37), 0, 0, "14.0", 255, nullptr},
    {item_id(34, 0, 3), 1, 21, "4.1.14.3.1", 1, nullptr},
    {item_id(35, 0, 9), 2, 40, "4.2.14.4.0", 1, nullptr},
    {item_id(36, 0, 7), 0, 4, "6", 255, nullptr},
    {item_id(37, 0, 8), 1, 56, "4.1.15.2.0", 1, nullptr},
    {item_id(38, 0, 3), 4, 61, "5.1.0.7.4", 0, nullptr},
    {item_id(39, 2, 3), 1, 19, "9.1.19.1.0", 2, nullptr},
    {item_id(39, 4, 8), 0, 3, "9.0.3.3.5", 6, "Crossing"},
    {item_id(39, 1, 9), 0, 3, "9.0.3.0.5", 5, "Releasing"},
    {item_id(40, 3, 4), 0, 0, "11.0.0.2.2", 8, nullptr},
    {item_id(40, 4, 6), 1, 18, "11.1.18.3.3", 1, nullptr},
    {item_id(40, 2, 7), 0, 0, "16.0", 253, nullptr},
    // Inputs.
    {item_id(41, 2, 9, 3), 0, 0, "6", 2, nullptr},
    {item_id(41, 2, 9, 0), 0, 0, "6", 255, nullptr},
    {item_id(42, 5, 3), 0, 0, "7.5.0", 1, nullptr},
    {item_id(42, 12, 7), 0, 0, "7.12.8", 9, nullptr},
    {item_id(42, 1, 24), 0, 0, "7.1.3", 8, "Value"},
    {item_id(42, 3, 34), 0, 0, "7.3.18.2", 6, "Failure"},
    {item_id(42, 3, 35), 0, 0, "7.3.18.2", 5, "Recovery"},
    {item_id(42, 2, 50), 0, 0, "7.2.5.2", 3, nullptr},
    {item_id(42, 2, 65), 0, 0, "7.2.6.1", 1, nullptr},
    // Device functions.
    {item_id(49, 3, 5), 0, 0, "19.1", 2, nullptr},
    {item_id(49, 2, 9, 3), 0, 0, "19.5.0", 10, nullptr},
    {item_id(49, 0, 10), 0, 0, "19.5.1", 248, nullptr},
    {item_id(50, 4, 5), 0, 0, "2.3.3", 1, nullptr},
    {item_id(52, 0, 8), 0, 0, "1.9", 3, nullptr},
    {item_id(52, 1, 9, 2), 0, 0, "16.0", 1, nullptr},
    {item_id(53, 2, 3), 1, 0, "1.2.1.2.0", 1, nullptr},
    {item_id(53, 0, 8), 2, 0, "1.3.70", 3, nullptr},
    {item_id(53, 0, 9), 0, 0, "1.7", 3, nullptr},
    {item_id(53, 0, 12), 0, 0, "1.0", 1, nullptr},
    {item_id(53, 0, 70), 0, 0, "1.10.5", 1, nullptr},
    {item_id(54, 0, 17), 0, 0, "17.1", 8, nullptr},
    {item_id(54, 0, 36), 0, 0, "18.4", 1, nullptr},
    {item_id(54, 0, 48), 0, 0, "21", 8, nullptr},
    {item_id(54, 0, 50), 0, 0, "22", 4, nullptr},
    {item_id(54, 0, 52), 0, 0, "13.1", 1, nullptr},
    {item_id(54, 1, 67, 2), 0, 0, "14.0.0", 1, nullptr},
    {item_id(54, 0, 87), 0, 0, "14.1.3", 8, nullptr},
    // Administration: its own tree.
    {item_id(56, 0, 4), 0, 0, "2", 1, nullptr},
    {item_id(56, 3, 7), 0, 0, "1", 3, nullptr},
    {item_id(56, 0, 8), 0, 0, "1", 255, nullptr},
};

}  // namespace

TEST(ScreenRouting, ItemIdsReachTheirPaths)
{
    screen_fixture f;
    f.echo_trees();
    for (const route_case& c : route_cases) {
        f.at(3, c.system, c.value);
        f.doc.presentation_kind = sentinel_kind;
        const std::string caption = f.caption(c.id);
        const std::string expected_caption = c.caption ? c.caption : c.path;
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        EXPECT_EQ(caption, expected_caption);
        EXPECT_EQ(f.doc.presentation_kind, c.kind == kept ? sentinel_kind : c.kind);
        EXPECT_NE(f.doc.item_flags, 0);
        // The override replaces the help text too; without one the help is the walk's own.
        f.run(c.id, 2);
        EXPECT_EQ(f.doc.caption, c.caption ? std::string(c.caption) : "help " + std::string(c.path));
    }
}

TEST(ScreenRouting, AnswerFloorsRaiseOnlyChanges)
{
    screen_fixture f;
    echo_root* root = f.echo_trees().first;
    struct floor_case {
        std::uint32_t id;
        std::uint8_t walk_answer, answer;
    };
    const floor_case cases[] = {
        {item_id(24, 0, 6), 1, 2},   // floor 2
        {item_id(24, 0, 6), 0, 0},   // nothing changed stays nothing
        {item_id(24, 0, 6), 3, 3},   // above the floor stays
        {item_id(45, 0, 4), 1, 3},   // the flow element's type rebuilds the screen
        {item_id(45, 0, 5), 1, 2},
        {item_id(40, 1, 3), 1, 3},
        {item_id(41, 2, 9, 1), 2, 3},
        {item_id(42, 1, 16), 1, 2},
        {item_id(42, 1, 17), 1, 1},
        {item_id(54, 1, 67, 1), 1, 2},
        {item_id(24, 0, 8), 1, 1},   // no floor
    };
    for (const floor_case& c : cases) {
        f.at(2);
        root->edit_answer = c.walk_answer;
        EXPECT_EQ(f.run(c.id, 3), c.answer) << std::hex << c.id;
    }
    EXPECT_EQ(f.run(item_id(24, 0, 6), 4), 7);   // a finished pop-up passes the opener's answer
}

TEST(ScreenRouting, ProtectedCommandsAreNumberedInTheirCaptionsOnly)
{
    screen_fixture f;
    f.echo_trees();
    f.at(11);
    EXPECT_EQ(f.caption(item_id(56, 2, 3, 4)), "2. 0.1");
    EXPECT_EQ(f.doc.cell, 4);
    EXPECT_EQ(f.caption(item_id(56, 3, 3)), "3. 0.2");
    f.run(item_id(56, 2, 3), 2);
    EXPECT_EQ(f.doc.caption, "help 0.1");
}
