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
    {frame_item(20, 2, 3), 0, 0, "4.1.17", kept, nullptr},
    {frame_item(20, 3, 4), 0, 0, "4.2", kept, nullptr},
    {frame_item(20, 1, 5), 2, 0, "4.0.0", kept, nullptr},
    {frame_item(22, 2, 7), 0, 0, "4.1.15.8", kept, nullptr},
    {frame_item(22, 3, 8), 0, 0, "5.2.2", kept, nullptr},
    {frame_item(22, 1, 10), 0, 0, "5.0.0.8", kept, nullptr},
    {frame_item(24, 0, 6), 1, 0, "4.1.6", 8, nullptr},
    {frame_item(25, 0, 7), 2, 0, "4.2.5.0", 3, nullptr},
    {frame_item(26, 0, 11), 0, 0, "4.0.5.4", 6, "Saturation"},
    {frame_item(27, 0, 12), 0, 0, "4.0.5.4", 5, "Superheating"},
    {frame_item(24, 0, 32), 0, 0, "4.0.10", 1, nullptr},
    {frame_item(24, 0, 34), 1, 0, "4.1.12", 8, nullptr},
    // Flow elements, their formulas and the results.
    {frame_item(28, 0, 3), 1, 0, "4.1.2", 0, nullptr},
    {frame_item(45, 0, 5), 1, 0, "4.1.2.1", 8, "p\x1E" "0"},
    {frame_item(30, 0, 7), 0, 0, "4.0.4.3", 9, "\x1A\x1Ep"},
    {frame_item(46, 0, 19), 2, 0, "4.2.4.14", 0, nullptr},
    {frame_item(29, 0, 5), 1, 0, "4.1.1", 1, nullptr},
    {frame_item(31, 0, 9), 1, 0, "4.1.3", 0, nullptr},
    {frame_item(32, 0, 5), 2, 0, "4.2.15.8", kept, nullptr},
    // One process value: display screens, details, thresholds, totalisers.
    {frame_item(33, 0, 3), 1, 20, "1.2.26.0", 1, nullptr},
    {frame_item(33, 0, 6), 1, 20, "1.2.26", 0, nullptr},
    {frame_item(33, 0, 20), 4, 55, "1.5.61.8", kept, nullptr},
    {frame_item(33, 0, 35), 0, 0, "15.2", 255, nullptr},
    {frame_item(33, 0, 37), 0, 0, "14.0", 255, nullptr},
    {frame_item(34, 0, 3), 1, 21, "4.1.14.3.1", 1, nullptr},
    {frame_item(35, 0, 9), 2, 40, "4.2.14.4.0", 1, nullptr},
    {frame_item(36, 0, 7), 0, 4, "6", 255, nullptr},
    {frame_item(37, 0, 8), 1, 56, "4.1.15.2.0", 1, nullptr},
    {frame_item(38, 0, 3), 4, 61, "5.1.0.7.4", 0, nullptr},
    {frame_item(39, 2, 3), 1, 19, "9.1.19.1.0", 2, nullptr},
    {frame_item(39, 4, 8), 0, 3, "9.0.3.3.5", 6, "Crossing"},
    {frame_item(39, 1, 9), 0, 3, "9.0.3.0.5", 5, "Releasing"},
    {frame_item(40, 3, 4), 0, 0, "11.0.0.2.2", 8, nullptr},
    {frame_item(40, 4, 6), 1, 18, "11.1.18.3.3", 1, nullptr},
    {frame_item(40, 2, 7), 0, 0, "16.0", 253, nullptr},
    // Inputs.
    {frame_item(41, 2, 9, 3), 0, 0, "6", 2, nullptr},
    {frame_item(41, 2, 9, 0), 0, 0, "6", 255, nullptr},
    {frame_item(42, 5, 3), 0, 0, "7.5.0", 1, nullptr},
    {frame_item(42, 12, 7), 0, 0, "7.12.8", 9, nullptr},
    {frame_item(42, 1, 24), 0, 0, "7.1.3", 8, "Value"},
    {frame_item(42, 3, 34), 0, 0, "7.3.18.2", 6, "Failure"},
    {frame_item(42, 3, 35), 0, 0, "7.3.18.2", 5, "Recovery"},
    {frame_item(42, 2, 50), 0, 0, "7.2.5.2", 3, nullptr},
    {frame_item(42, 2, 65), 0, 0, "7.2.6.1", 1, nullptr},
    // Device functions.
    {frame_item(49, 3, 5), 0, 0, "19.1", 2, nullptr},
    {frame_item(49, 2, 9, 3), 0, 0, "19.5.0", 10, nullptr},
    {frame_item(49, 0, 10), 0, 0, "19.5.1", 248, nullptr},
    {frame_item(50, 4, 5), 0, 0, "2.3.3", 1, nullptr},
    {frame_item(52, 0, 8), 0, 0, "1.9", 3, nullptr},
    {frame_item(52, 1, 9, 2), 0, 0, "16.0", 1, nullptr},
    {frame_item(53, 2, 3), 1, 0, "1.2.1.2.0", 1, nullptr},
    {frame_item(53, 0, 8), 2, 0, "1.3.70", 3, nullptr},
    {frame_item(53, 0, 9), 0, 0, "1.7", 3, nullptr},
    {frame_item(53, 0, 12), 0, 0, "1.0", 1, nullptr},
    {frame_item(53, 0, 70), 0, 0, "1.10.5", 1, nullptr},
    {frame_item(54, 0, 17), 0, 0, "17.1", 8, nullptr},
    {frame_item(54, 0, 36), 0, 0, "18.4", 1, nullptr},
    {frame_item(54, 0, 48), 0, 0, "21", 8, nullptr},
    {frame_item(54, 0, 50), 0, 0, "22", 4, nullptr},
    {frame_item(54, 0, 52), 0, 0, "13.1", 1, nullptr},
    {frame_item(54, 1, 67, 2), 0, 0, "14.0.0", 1, nullptr},
    {frame_item(54, 0, 87), 0, 0, "14.1.3", 8, nullptr},
    // Administration: its own tree.
    {frame_item(56, 0, 4), 0, 0, "2", 1, nullptr},
    {frame_item(56, 3, 7), 0, 0, "1", 3, nullptr},
    {frame_item(56, 0, 8), 0, 0, "1", 255, nullptr},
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
        f.run(c.id, operation_help);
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
        {frame_item(24, 0, 6), answer_value_changed, answer_items_changed},   // raised to the floor
        {frame_item(24, 0, 6), answer_nothing, answer_nothing},   // nothing changed stays nothing
        {frame_item(24, 0, 6), answer_structure, answer_structure},   // above the floor stays
        {frame_item(45, 0, 4), answer_value_changed, answer_structure},   // the flow element's type rebuilds the screen
        {frame_item(45, 0, 5), answer_value_changed, answer_items_changed},
        {frame_item(40, 1, 3), answer_value_changed, answer_structure},
        {frame_item(41, 2, 9, 1), answer_items_changed, answer_structure},
        {frame_item(42, 1, 16), answer_value_changed, answer_items_changed},
        {frame_item(42, 1, 17), answer_value_changed, answer_value_changed},
        {frame_item(54, 1, 67, 1), answer_value_changed, answer_items_changed},
        {frame_item(24, 0, 8), answer_value_changed, answer_value_changed},   // no floor
    };
    for (const floor_case& c : cases) {
        f.at(2);
        root->edit_answer = c.walk_answer;
        EXPECT_EQ(f.run(c.id, operation_edit), c.answer) << std::hex << c.id;
    }
    // A finished pop-up passes the opener's answer.
    EXPECT_EQ(f.run(frame_item(24, 0, 6), operation_popup_done), answer_popup_rebuild);
}

TEST(ScreenRouting, ProtectedCommandsAreNumberedInTheirCaptionsOnly)
{
    screen_fixture f;
    f.echo_trees();
    f.at(11);
    EXPECT_EQ(f.caption(frame_item(56, 2, 3, 4)), "2. 0.1");
    EXPECT_EQ(f.doc.item_cell, 4);
    EXPECT_EQ(f.caption(frame_item(56, 3, 3)), "3. 0.2");
    f.run(frame_item(56, 2, 3), operation_help);
    EXPECT_EQ(f.doc.caption, "help 0.1");
}

TEST(ScreenRouting, TotaliserVariantIsClickableOnlyWhenOn)
{
    screen_fixture f;
    f.echo_trees();
    f.use_fake_values();
    f.values.masks.mask[20] = 0b0010;   // variant 2 only
    f.at(3, 1, 20);
    for (int instance = 1; instance <= 4; ++instance) {
        f.run(frame_item(40, instance, 7), operation_caption);
        EXPECT_EQ(f.doc.presentation_kind, 251 + instance);
        EXPECT_NE(f.doc.item_flags & item_shown, 0);
        EXPECT_EQ((f.doc.item_flags & item_enabled) != 0, instance == 2) << instance;
    }
}
