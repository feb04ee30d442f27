#include "model/functions/value_menus.h"

#include "model/tree/context.h"
#include "model/tree/par_opkan.h"

value_menu::value_menu(const char* name) : Par_Gr(name, process_value_count)
{
    // The links refer to the next selectable group to register.
    for (std::uint8_t v = 0; v < process_value_count; ++v) add(v, new Par_Wirt(v));
}

int value_menu::row_child(int row)
{
    const int a = row - first_auxiliary_value;
    if (a < 0 || a >= auxiliary_value_count) return row;
    return first_auxiliary_value + current_document->auxiliary_order[static_cast<std::size_t>(a)];
}
