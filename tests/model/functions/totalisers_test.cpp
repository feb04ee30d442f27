/*
 * Tests the totalisers of the rate values: their mode lists, units and formats, the twelve places
 * that the H and L variants share, their use by a pulse output, and the report. An item names an
 * instance and a field but no value, so switch_on shows the value first and leaves it shown for
 * the calls that follow. Instances count from 1 and variants from 0. Switching an H or L totaliser
 * on takes a place in the image, and switching it off frees that place for another.
 */
#include <gtest/gtest.h>

#include "tests/model/functions/functions_fixture.h"

namespace functions_test {
namespace {

constexpr std::size_t places_offset = 62;
// A copy takes 23 bytes, and the variants start at uneven distances within it: 3, 3, 9 and 8 bytes
// long. The H variant of v = 2 starts at 9309 + 46 + 6 = 9361.
constexpr std::size_t totaliser_offset(int v, int g)
{
    constexpr std::size_t in_copy[variant_count] = {0, 3, 6, 15};
    return 9309 + 23 * static_cast<std::size_t>(v) + in_copy[g];
}
// Instances of section 40 and their fields.
constexpr int instance_1 = 1, instance_2 = 2, instance_h = 3, instance_l = 4;
// Mode lists: variant 1 without "Resettable".
constexpr int unresettable = 1, hourly_in_variant_1 = 2, hourly = 3;

struct TotalisersTest : functions_fixture {
    // Bit g is set while variant g is on: bit 0 for totaliser 1, bit 2 for H and bit 3 for L.
    std::uint8_t mask(int v) { return doc().groups.totaliser_menu->totaliser_mask(v); }
    // The default index means "Unresettable" in both mode lists; beyond it they differ, so a
    // caller must pick the index that fits the instance. Index 0 switches the totaliser off.
    int switch_on(int v, int instance, int index = unresettable)
    {
        show_value(v);
        return choose(totaliser_item(instance, totaliser_field::mode), index);
    }
};

TEST_F(TotalisersTest, ModesOfEachVariant)
{
    show_value(volume_flow);
    const string_list all = {"Off", "Unresettable", "Resettable", "Hourly", "Daily", "Monthly"};
    EXPECT_EQ(show(totaliser_item(instance_1, totaliser_field::mode)).options,
              (string_list{"Off", "Unresettable", "Hourly", "Daily", "Monthly"}));
    for (int instance : {instance_2, instance_h, instance_l})
        EXPECT_EQ(show(totaliser_item(instance, totaliser_field::mode)).options, all) << instance;
    // Only the values whose unit is a rate have totalisers.
    for (int v : {heat_power, mass_flow, volume_flow, pressure, density}) {
        show_value(v);
        const byte_list sections = s->get_screen_sections();
        // The condition covers both comparisons, so the pressure and the density expect 0 sections
        // and the three rates expect 1.
        EXPECT_EQ(std::count(sections.begin(), sections.end(), 40), v == pressure || v == density ? 0 : 1) << v;
    }
}

TEST_F(TotalisersTest, SwitchedOnFromOffATotaliserCountsInTheAmountOfTheRate)
{
    EXPECT_EQ(switch_on(volume_flow, instance_h), answer_structure);
    EXPECT_EQ(mask(volume_flow), 0b0100);
    // The screens show 0x18 as a raised 3.
    EXPECT_EQ(chosen_text(totaliser_item(instance_h, totaliser_field::unit)), "m\x18");
    EXPECT_EQ(doc().image[places_offset + 11], volume_flow);   // the last free place
    EXPECT_EQ(doc().derived().totaliser_pairs.front(), (std::pair<std::uint8_t, std::uint8_t>{volume_flow, variant_h}));

    // A unit the user chose stays through a change between two modes that are on.
    const shown_item units = show(totaliser_item(instance_h, totaliser_field::unit));
    ASSERT_GT(units.options.size(), 1u);
    // Takes an entry that differs from the one chosen by default; otherwise a unit reset by the
    // mode change below would go unnoticed.
    const int other = units.chosen == 0 ? 1 : 0;
    ASSERT_EQ(choose(totaliser_item(instance_h, totaliser_field::unit), other), answer_value_changed);
    ASSERT_EQ(choose(totaliser_item(instance_h, totaliser_field::format), 2), answer_value_changed);
    EXPECT_EQ(choose(totaliser_item(instance_h, totaliser_field::mode), hourly), answer_structure);
    EXPECT_EQ(show(totaliser_item(instance_h, totaliser_field::unit)).chosen, other);
    // This is a reference, so the check after switching off reads the entry as it then stands, not
    // a copy from before.
    const process_value_entry& entry = doc().values[volume_flow];
    EXPECT_EQ(entry.totaliser_units[variant_h], doc().image[totaliser_offset(volume_flow, variant_h) + 7]);
    EXPECT_EQ(entry.totaliser_decimals[variant_h], 2);

    // Off frees the place and the mask bit; the unit stays stored.
    EXPECT_EQ(choose(totaliser_item(instance_h, totaliser_field::mode), 0), answer_structure);
    EXPECT_EQ(mask(volume_flow), 0);
    // A free place holds 255. The unit is a byte of the totaliser's own record, so freeing the
    // place does not touch it.
    EXPECT_EQ(doc().image[places_offset + 11], 255);
    EXPECT_EQ(doc().image[totaliser_offset(volume_flow, variant_h) + 7], entry.totaliser_units[variant_h]);
}

TEST_F(TotalisersTest, TwelveHAndLTotalisersRunAtOnce)
{
    int switched = 0;
    for (int v : rate_values) {
        for (int instance : {instance_h, instance_l}) {
            SCOPED_TRACE(testing::Message() << "value " << v << " instance " << instance);
            // Seven values with two instances make 14 attempts. The first 12 fit; both attempts
            // for the seventh value are refused, each with a message.
            const bool fits = switched < totaliser_place_count;
            EXPECT_EQ(switch_on(v, instance), fits ? answer_structure : answer_nothing);
            if (!fits) continue;
            // The places fill from the last one.
            const std::size_t place = places_offset + totaliser_place_count - 1 - static_cast<std::size_t>(switched);
            // The first totaliser goes to 62 + 12 - 1 - 0 = 73 and the twelfth to 62. The byte
            // holds the value, with the top bit set for L and clear for H.
            EXPECT_EQ(doc().image[place], v | (instance == instance_l ? 0x80 : 0));
            ++switched;
        }
    }
    ASSERT_EQ(presenter.texts.size(), 2u);
    EXPECT_EQ(presenter.texts[0], "The totaliser cannot be turned on. No more than 12 totalisers L and H can be used "
                                  "at once.");
    EXPECT_EQ(mask(rate_values[6]), 0);
    // Plain totalisers need no place.
    EXPECT_EQ(switch_on(rate_values[6], instance_1), answer_structure);
    // One switched off makes room for the next.
    show_value(rate_values[0]);
    // This totaliser was the first one switched on, so it is the last place, at offset 11, that
    // becomes free and is taken next.
    ASSERT_EQ(choose(totaliser_item(instance_h, totaliser_field::mode), 0), answer_structure);
    EXPECT_EQ(switch_on(rate_values[6], instance_l), answer_structure);
    EXPECT_EQ(doc().image[places_offset + 11], rate_values[6] | 0x80);
    // Bit 0 is the plain totaliser switched on above and bit 3 is L. H stays clear, since its
    // attempt was refused.
    EXPECT_EQ(mask(rate_values[6]), 0b1001);
}

TEST_F(TotalisersTest, APulseOutputGivesThePulsesOfAnActiveTotaliser)
{
    ASSERT_EQ(switch_on(volume_flow, instance_1), answer_structure);
    ASSERT_EQ(switch_on(heat_power, instance_l), answer_structure);
    ASSERT_EQ(choose(relay_item(1, relay_field::mode), 3), answer_items_changed);   // Pulse out
    const shown_item totalisers = show(relay_item(1, relay_field::totaliser));
    // The order is not that of switching on: the heat power's totaliser came second but is listed
    // first. "None" closes the list, so its index moves with the number of active totalisers.
    EXPECT_EQ(totalisers.options, (string_list{"A.TotL:P  ", "A.Tot1:qv ", "None"}));
    EXPECT_EQ(totalisers.chosen, 2);
    ASSERT_EQ(choose(relay_item(1, relay_field::totaliser), 1), answer_value_changed);
    // The relay stores the value and the variant rather than the list index, which would point
    // elsewhere once the list changes.
    EXPECT_EQ(doc().image[1449 + 2], volume_flow);
    EXPECT_EQ(doc().image[1449 + 3], variant_1);
    EXPECT_NE(s->export_text().find("\r\n      Totaliser -> A.Tot1:qv \r\n      Pulse weight -> 10 000\r\n"),
              std::string::npos);
    // The totaliser switched off: the relay keeps the pair but gives no pulses of it.
    ASSERT_EQ(switch_on(volume_flow, instance_1, 0), answer_structure);
    EXPECT_EQ(show(relay_item(1, relay_field::totaliser)).options, (string_list{"A.TotL:P  ", "None"}));
    // The list has shrunk by one, so "None" is now index 1. It is shown because the stored pair is
    // no longer among the active totalisers.
    EXPECT_EQ(show(relay_item(1, relay_field::totaliser)).chosen, 1);
    EXPECT_NE(s->export_text().find("\r\n      Totaliser -> None\r\n"), std::string::npos);
    EXPECT_EQ(doc().image[1449 + 2], volume_flow);
}

TEST_F(TotalisersTest, ReportListsTheTotalisersThatAreOn)
{
    // H is switched on before totaliser 1, yet the report must list totaliser 1 first. "Hourly"
    // needs a different index for each, 3 and 2.
    ASSERT_EQ(switch_on(volume_flow, instance_h, hourly), answer_structure);
    ASSERT_EQ(switch_on(volume_flow, instance_1, hourly_in_variant_1), answer_structure);
    // The text runs on to the next heading, so an extra totaliser listed after these two would
    // make the search fail. The limit line belongs to H and must be absent from totaliser 1.
    const std::string expected = "\r\n  Totalisers"
                                 "\r\n    A.[No tag]"
                                 "\r\n      A.qv [No tag]"
                                 "\r\n        Totaliser 1"
                                 "\r\n          Mode -> Hourly"
                                 "\r\n          Unit -> m3"
                                 "\r\n          Format -> 00000"
                                 "\r\n        Totaliser H"
                                 "\r\n          Mode -> Hourly"
                                 "\r\n          Limit = 0.00 m3/h"
                                 "\r\n          Unit -> m3"
                                 "\r\n          Format -> 00000"
                                 "\r\n  Nominal month beginning";
    const std::string report = s->export_text();
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

}  // namespace
}  // namespace functions_test
