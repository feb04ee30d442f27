/*
 * Collects layout rows together with their texts and spells the component names the rows use: a
 * row's texts pass through keep before it takes their pointers, and the names, those of panels
 * included, come out of companion_name.
 */
#include "screens/generated_rows.h"

#include <cstdio>

void generated_rows::add(platform::component_kind kind, std::string name, int left, int top, int width, int height,
                         int tab_order, std::string caption, std::string props)
{
    add(kind, std::move(name), {}, left, top, width, height, tab_order, std::move(caption), std::move(props));
}

void generated_rows::add(platform::component_kind kind, std::string name, std::string parent, int left, int top,
                         int width, int height, int tab_order, std::string caption, std::string props)
{
    rows_.push_back({kind, keep(std::move(name)), keep(std::move(parent)), left, top, width, height, tab_order,
                     keep(std::move(caption)), keep(std::move(props))});
}

const char* generated_rows::keep(std::string text)
{
    // A short string holds its characters inside the object itself, so a container that moved its
    // strings would leave earlier rows with dangling pointers.
    return texts_.emplace_back(std::move(text)).c_str();
}

std::string companion_name(char kind, char which, item_id id)
{
    char name[16];
    // Twelve characters and the closing zero take 13 of the 16 bytes; the padding to eight digits
    // fixes the places panel_companion overwrites.
    std::snprintf(name, sizeof name, "%c%c_%08X%c", kind, which, unsigned(id.packed()), kind);
    return name;
}

std::string control_name(char kind, item_id id)
{
    return companion_name(kind, kind, id);
}

std::string panel_companion(char kind, char which, std::uint8_t field)
{
    // Field 5 gives "ee_00000005e" first; characters 3 and 4, the section's digits, then become
    // "ss".
    return companion_name(kind, which, {0, 0, 0, field}).replace(3, 2, "ss");
}

std::string panel_name(char kind, std::uint8_t field)
{
    return panel_companion(kind, kind, field);
}

void add_twin_columns(generated_rows& rows, const std::array<int, 3>& lefts, const column_maker& column)
{
    for (int instance = 1; instance <= 3; ++instance)
        column(rows, lefts[std::size_t(instance - 1)], instance);
}
