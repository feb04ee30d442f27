// An index past the end of an item's option list, on every option item of every screen of new settings
// and of the typical files: a list that takes its start option for an index without an option takes it
// when the list offers it; every other choice of such an index answers nothing and changes nothing. No
// choice leaves an item holding a value that its list does not offer.
#include <gtest/gtest.h>

#include <string>

#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct OptionIndexSweep : engine_fixture {
    int lists = 0;

    void sweep_screen()
    {
        const position where = doc().where();
        for (std::uint8_t section : s->get_screen_sections()) {
            const int instances = section == 42 ? 12 : 4;
            for (int field = 0; field < 128; ++field)
                for (int instance = 0; instance <= instances; ++instance)
                    sweep_item(item_id{section, 0, std::uint8_t(instance), std::uint8_t(field)}, where);
        }
    }

    void sweep_item(std::uint32_t id, const position& where)
    {
        std::uint8_t flags = 0;
        s->query_item(id, flags);
        if (!(flags & item_shown) || !(flags & item_enabled)) return;
        std::uint8_t chosen = 255;
        const std::size_t size = s->get_option_list(chosen).size();
        if (size == 0) return;
        ++lists;
        for (std::size_t index : {size, size + 1, std::size_t{255}}) {
            if (index > 255) continue;
            SCOPED_TRACE(testing::Message() << std::hex << "item " << id << std::dec << " index " << index
                                            << " of " << size);
            const kept_state before = keep();
            const int answer = s->choose_option(id, std::uint8_t(index));
            if (answer == answer_nothing) {
                ASSERT_TRUE(keep() == before);
                continue;
            }
            // Whatever the choice took, the list offers it.
            s->query_item(id, flags);
            const string_list offered = s->get_option_list(chosen);
            ASSERT_LT(chosen, offered.size());
            EXPECT_NE(offered[chosen].rfind('~', 0), 0u) << offered[chosen];
            put_back(before, where);
        }
    }
};

TEST_F(OptionIndexSweep, NewSettingsHoldOnlyOfferedOptions)
{
    for (settings_type type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        visit_every_screen(type, [this] { sweep_screen(); }, true);
    }
    EXPECT_GT(lists, 0);
}

TEST_F(OptionIndexSweep, TypicalFilesHoldOnlyOfferedOptions)
{
    for (int number = 0; number < 6; ++number) {
        SCOPED_TRACE(testing::Message() << "typical file " << number);
        visit_typical_file(number, [this] { sweep_screen(); });
    }
    EXPECT_GT(lists, 0);
}

// The case that showed the fault: the mode list of an input offers two or three modes, and an index past
// them stored the start option, which that input does not offer.
TEST_F(OptionIndexSweep, AnInputTakesNoModeItsListDoesNotOffer)
{
    open_file(typical_file(0));
    ASSERT_EQ(s->run_command(go_to_group_command(group_inputs)), answer_structure);
    int short_lists = 0;
    for (int input = 1; input <= 12; ++input) {
        const std::uint32_t mode = item_id{42, 0, std::uint8_t(input), 3};
        std::uint8_t flags = 0, chosen = 255;
        s->query_item(mode, flags);
        const string_list offered = s->get_option_list(chosen);
        if (!(flags & item_enabled) || offered.empty() || offered.size() > 3) continue;
        ++short_lists;
        const kept_state before = keep();
        for (std::uint8_t index : {std::uint8_t(offered.size()), std::uint8_t(6)})
            EXPECT_EQ(s->choose_option(mode, index), answer_nothing) << "input " << input;
        EXPECT_TRUE(keep() == before);
    }
    EXPECT_GT(short_lists, 0);
}

}  // namespace
}  // namespace engine_test
