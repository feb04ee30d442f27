// Every field of every section, at several positions, in new metric and imperial settings: the engine
// answers each without reading outside its tables, and a hidden item says nothing.
#include <gtest/gtest.h>

#include "tests/model/screen/screen_fixture.h"

TEST(ScreenSweep, EveryFieldOfEverySectionAnswers)
{
    struct place {
        int group, system, value;
        bool wizard;
    };
    const place places[] = {{0, 0, 0, true}, {3, 5, 61, true}, {1, 0, 0, false}, {2, 2, 35, false},
                            {3, 4, 57, false}, {7, 1, 18, false}, {11, 0, 0, false},
                            {7, 9, 200, false}, {40, 255, 255, true}};   // beyond every table
    const int instances[] = {0, 1, 3, 13, 255};
    const int cells[] = {0, 1, 255};
    for (int type : {settings_type_metric, settings_type_imperial}) {
        screen_fixture f(type);
        for (const place& p : places) {
            f.at(p.group, p.system, p.value, p.wizard);
            for (int section = 20; section <= 63; ++section)
                for (int field = 0; field <= 255; ++field)
                    for (int instance : instances)
                        for (int cell : cells) {
                            const std::uint32_t id = frame_item(section, instance, field, cell);
                            std::uint8_t flags = 0;
                            const std::string caption = f.doc.query_item(id, flags);
                            if (flags == 0) {
                                ASSERT_EQ(caption, "") << std::hex << id;
                            }
                            f.doc.get_item_hint(id);
                        }
        }
    }
}

TEST(ScreenSweep, EveryFieldWithFullValueLists)
{
    screen_fixture f;
    f.use_fake_values();
    // Every value belongs somewhere, needs an input and has all its totalisers: the lists are as long
    // as they get.
    for (int v = 0; v < process_value_count; ++v) {
        f.values.give(v, v < first_auxiliary_value ? v / values_per_main_application : v % application_count, true,
                      1);
        f.values.masks.mask[v] = 0x0F;
    }
    for (int system = 0; system < application_count; ++system) {
        f.at(7, system, 60);
        for (int section = 20; section <= 63; ++section)
            for (int field = 0; field <= 255; ++field)
                for (int instance : {0, 1, 2, 4, 8, 255})
                    for (int cell : {0, 1, 14, 26, 27, 255}) {
                        const std::uint32_t id = frame_item(section, instance, field, cell);
                        std::uint8_t flags = 0;
                        const std::string caption = f.doc.query_item(id, flags);
                        if (flags == 0) {
                            ASSERT_EQ(caption, "") << std::hex << id;
                        }
                    }
    }
}
