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

void value_menu::copy_selected(std::uint8_t copy)
{
    if (copy >= process_value_count) return;
    selected_ = copy;
    unwritten_.set(copy);
}

std::uint8_t value_menu::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (!writes_image(mode)) return Par_Gr::transfer(cursor, mode);
    if (!image_position()) return 0;
    unwritten_.set(selected_);   // it may have changed since it was selected
    for (int v = 0; v < process_value_count; ++v)
        if (unwritten_.test(static_cast<std::size_t>(v))) child(v)->transfer(cursor, mode);
    unwritten_.reset();
    return 0;
}

void value_menu::layout(image_cursor& cursor, transfer_mode mode)
{
    Par_Gr::layout(cursor, mode);
    // A read may leave a copy other than the image says (a relay selector falls back when its relay
    // cannot be chosen): the next write writes them all.
    if (writes_image(mode))
        unwritten_.reset();
    else
        unwritten_.set();
}
