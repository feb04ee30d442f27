#include "screens/generated_rows.h"

#include <cstdio>

void generated_rows::add(platform::component_kind kind, std::string name, std::string parent, int left, int top,
                         int width, int height, int tab_order, std::string caption, std::string props)
{
    rows_.push_back({kind, keep(std::move(name)), keep(std::move(parent)), left, top, width, height, tab_order,
                     keep(std::move(caption)), keep(std::move(props))});
}

const char* generated_rows::keep(std::string text)
{
    texts_.push_back(std::move(text));
    return texts_.back().c_str();
}

std::string bound_name(const char* kind, item_id id, char companion)
{
    char name[16];
    std::snprintf(name, sizeof name, "%c%c_%08X%c", kind[0], companion ? companion : kind[1],
                  static_cast<unsigned>(id.packed()), kind[1]);
    return name;
}
