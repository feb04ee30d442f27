// The message of a number out of range names its bounds as the user knows them: a bound is a float, and
// the message shows the shortest text (at most four decimals) that the field reads back as that float.
// Every number item of every screen of new settings in both unit sets and of the typical files is sent a
// number far above and far below its range.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "model/texts/text_ops.h"
#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct RangeMessageSweep : engine_fixture {
    int numbers = 0;

    // The bound as shown is the shortest text of its float: no text with fewer decimals reads back as
    // the same float, and it has at most four.
    static testing::AssertionResult shortest(const std::string& bound)
    {
        const std::size_t point = bound.find('.');
        const int decimals = point == std::string::npos ? 0 : int(bound.size() - point - 1);
        if (decimals > 4) return testing::AssertionFailure() << bound << " has more than four decimals";
        const float value = parse_number(bound).value;
        for (int fewer = 0; fewer < decimals; ++fewer)
            if (parse_number(format_decimals(value, fewer)).value == value)
                return testing::AssertionFailure() << bound << " reads back as " << format_decimals(value, fewer);
        return testing::AssertionSuccess();
    }

    void sweep_screen()
    {
        static const std::regex range(R"(range from (-?[0-9.]+) to (-?[0-9.]+)\.$)");
        const position where = doc().where();
        for (std::uint8_t section : s->get_screen_sections()) {
            const int instances = section == 42 ? 12 : 4;
            for (int field = 0; field < 128; ++field)
                for (int instance = 0; instance <= instances; ++instance) {
                    const std::uint32_t id = item_id{section, 0, std::uint8_t(instance), std::uint8_t(field)};
                    std::uint8_t flags = 0;
                    s->query_item(id, flags);
                    if ((flags & (item_shown | item_enabled | item_editable)) !=
                        (item_shown | item_enabled | item_editable))
                        continue;
                    for (const char* typed : {"99999999999", "-99999999999"}) {
                        presenter.texts.clear();
                        const kept_state before = keep();
                        if (s->set_item_text(id, typed, 0, 0) != answer_nothing) {
                            put_back(before, where);   // a text item took it
                            continue;
                        }
                        if (presenter.texts.size() != 1) continue;
                        std::smatch bounds;
                        if (!std::regex_search(presenter.texts[0], bounds, range)) continue;
                        ++numbers;
                        SCOPED_TRACE(testing::Message() << std::hex << "item " << id << ": " << presenter.texts[0]);
                        EXPECT_TRUE(shortest(bounds[1]));
                        EXPECT_TRUE(shortest(bounds[2]));
                    }
                }
        }
    }
};

TEST_F(RangeMessageSweep, EveryNumberNamesItsBoundsByTheirShortestText)
{
    for (settings_type type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        visit_every_screen(type, [this] { sweep_screen(); }, true);
    }
    for (int number = 0; number < 6; ++number) {
        SCOPED_TRACE(testing::Message() << "typical file " << number);
        visit_typical_file(number, [this] { sweep_screen(); });
    }
    EXPECT_GT(numbers, 0);
}

}  // namespace
}  // namespace engine_test
