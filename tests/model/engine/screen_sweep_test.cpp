#include <gtest/gtest.h>

#include <set>

#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

// Fields that no frame sends, or whose path runs past the children of their group: hidden.
struct hidden_fields {
    std::uint8_t section;
    int first, last;
};
constexpr hidden_fields hidden[] = {
    {33, 8, 15}, {33, 23, 31}, {33, 32, 33}, {42, 26, 31}, {42, 37, 47}, {53, 13, 64}, {54, 39, 47},
};

struct ScreenSweepTest : engine_fixture {
    std::set<std::uint8_t> swept_sections;

    // Every field of every section of the present screen, with a few instances and cells, as caption and
    // as help; the answers must leave the document as it was.
    void sweep_screen()
    {
        const std::uint8_t group = doc().where().group;
        for (std::uint8_t section : s->get_screen_sections()) {
            swept_sections.insert(section);
            for (int field = 0; field <= 255; ++field) {
                for (const auto& [instance, cell] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 2}}) {
                    const std::uint32_t id = item_id{section, static_cast<std::uint8_t>(cell),
                                                     static_cast<std::uint8_t>(instance), static_cast<std::uint8_t>(field)};
                    std::uint8_t flags = 0;
                    s->query_item(id, flags);
                    s->get_item_hint(id);
                    for (const hidden_fields& h : hidden) {
                        if (h.section == section && field >= h.first && field <= h.last) {
                            ASSERT_EQ(flags, 0) << std::hex << id << " in group " << std::dec << int{group};
                        }
                    }
                }
            }
        }
        ASSERT_EQ(doc().where().group, group);
        ASSERT_FALSE(s->is_modified());
        ASSERT_EQ(doc().popups.count(), 0);
    }
};

TEST_F(ScreenSweepTest, EveryFieldOfEveryScreenAnswersInBothUnitSets)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        swept_sections.clear();
        visit_every_screen(type, [this] { sweep_screen(); });
        EXPECT_TRUE(swept_sections.contains(33));
        EXPECT_TRUE(swept_sections.contains(53));
        EXPECT_TRUE(swept_sections.contains(54));
        EXPECT_TRUE(swept_sections.contains(42));
    }
}

}  // namespace
}  // namespace engine_test
