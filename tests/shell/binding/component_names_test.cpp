/*
 * Checks the scheme that ties component names to item ids: reading an id or number out of a name,
 * and building related names from a name and an index.
 */
#include <gtest/gtest.h>

#include "shell/binding/component_names.h"

TEST(ComponentNames, ItemIdsAndDerivedNames)
{
    // Eight hex digits after the underscore make the id; the trailing e is a hex digit too and
    // must not be read as a ninth.
    EXPECT_EQ(names::item_id_of("ee_18000003e"), 0x18000003u);
    EXPECT_EQ(names::item_id_of("dd_2A000A04d03"), 0x2A000A04u);
    EXPECT_EQ(names::item_id_of("lb_16000000"), 0x16000000u);
    EXPECT_EQ(names::item_id_of("Label1"), 0u);
    // A bad digit among the eight gives 0, just like a name without an id.
    EXPECT_EQ(names::item_id_of("ee_1800zz03e"), 0u);

    EXPECT_EQ(names::companion("ee_18000003e", 'l'), "el_18000003e");
    EXPECT_EQ(names::companion("ee_18000003e", 'u'), "eu_18000003e");

    // The index counts from 0 and the suffix from 1, padded to two digits: index 8 gives 09, index
    // 9 gives 10.
    struct { int index; const char* name; int number; } members[] = {
        {0, "dd_1A000104d01", 1}, {8, "dd_1A000104d09", 9}, {9, "dd_1A000104d10", 10}, {11, "dd_1A000104d12", 12}};
    for (auto& m : members) {
        EXPECT_EQ(names::member("dd_1A000104d", m.index), m.name);
        EXPECT_EQ(names::member_number(m.name), m.number) << m.name;
    }

    // The index lands in bits 16 to 23: 0x16000105 + 0x1A * 0x10000 = 0x161A0105.
    EXPECT_EQ(names::cell_id("hh_16000105h", 1), 0x16010105u);
    EXPECT_EQ(names::cell_id("hh_16000105h", 0x1A), 0x161A0105u);
    // Here the index plus one lands in bits 8 to 15, so row 15 adds 0x1000.
    EXPECT_EQ(names::row_grid("hh_3100000Ah", 0), "bb_3100010Ab");
    EXPECT_EQ(names::row_grid("hh_34000009h", 15), "bb_34001009b");

    EXPECT_EQ(names::frame(22), "fr_sekcja_22");
    EXPECT_EQ(names::frame_section("fr_sekcja_42"), 42);
    EXPECT_EQ(names::frame_section("fr_sekcja_42we0A"), 42);
    EXPECT_EQ(names::frame_section("frame"), -1);
    EXPECT_EQ(names::title(0x35), "lb_35000000");
}
