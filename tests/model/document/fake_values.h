// Stand-in process values and totaliser masks for the document tests.
#pragma once

#include <array>

#include "model/tree/group_registry.h"
#include "model/tree/tree_interfaces.h"

struct fake_value final : process_value {
    std::uint8_t application = 255;
    std::uint8_t flags = 0;
    std::uint8_t category = 0;
    std::uint8_t value_flags() override { return flags; }
    std::uint8_t input_category() override { return category; }
    std::uint8_t application_of() override { return application; }
    void name_text(std::string& buffer) override { buffer = "value"; }
};

struct fake_masks final : totaliser_masks {
    std::array<std::uint8_t, process_value_count> mask{};
    std::uint8_t totaliser_mask(int v) override { return mask[v]; }
};

// 62 values, all free and inactive, entered in a process value table.
struct fake_values {
    std::array<fake_value, process_value_count> value;
    process_value_table table;
    fake_masks masks;
    fake_values()
    {
        for (int v = 0; v < process_value_count; ++v) table[v].value = &value[v];
    }
    // Value v belongs to application a; active unless told otherwise.
    void give(int v, int a, bool active = true, std::uint8_t category = 0)
    {
        value[v].application = static_cast<std::uint8_t>(a);
        value[v].flags = active ? 0x29 : 0x28;
        value[v].category = category;
    }
};
