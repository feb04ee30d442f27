// Clicks that move the position: a system in the selector grid, a value in a value list.
#include <gtest/gtest.h>

#include "tests/model/screen/screen_fixture.h"

namespace {

struct clicks_fixture : screen_fixture {
    clicks_fixture()
    {
        use_fake_values();
        values.give(0, 0);
        values.give(19, 1);
        values.give(55, 4);
        doc.start_editor();
    }
    position where() const { return doc.where(); }
};

}  // namespace

TEST(ScreenClicks, SelectorMovesToAnotherSystemOnly)
{
    clicks_fixture f;
    ASSERT_EQ(f.doc.go_to_position(group_relays, keep_position, keep_position), answer_structure);
    EXPECT_EQ(f.doc.click_item(frame_item(50, 0, 2, 3), false), answer_structure);   // A, B, Y: the third is Y
    EXPECT_EQ(f.where(), (position{5, 4, 0}));
    EXPECT_EQ(f.doc.click_item(frame_item(50, 0, 2, 3), false), answer_nothing);   // already there
    EXPECT_EQ(f.doc.click_item(frame_item(50, 0, 2, 4), false), answer_nothing);   // no fourth system
    EXPECT_EQ(f.where(), (position{5, 4, 0}));
}

TEST(ScreenClicks, ValueInAListOpensItsScreen)
{
    clicks_fixture f;
    EXPECT_EQ(f.doc.click_item(frame_item(22, 2, 5, 1), false), answer_structure);   // B's own value 19
    EXPECT_EQ(f.where(), (position{3, 1, 19}));
    EXPECT_EQ(f.doc.click_item(frame_item(33, 0, 34, 1), false), answer_nothing);   // the value shown already
    EXPECT_EQ(f.doc.click_item(frame_item(22, 2, 5, 1), true), answer_nothing);     // a secondary click does not move
    EXPECT_EQ(f.where(), (position{3, 1, 19}));
}

TEST(ScreenClicks, WizardValueListsDoNotMove)
{
    clicks_fixture f;
    f.at(1, 0, 0, true);
    EXPECT_EQ(f.doc.click_item(frame_item(22, 1, 5, 1), false), answer_nothing);
    EXPECT_EQ(f.where(), (position{1, 0, 0}));
}
