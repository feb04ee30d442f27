#include "model/screen/screen_item.h"

#include "model/document/sett_qr7.h"
#include "model/sett.h"

bool screen_item::secondary() const { return (doc.item_flags & item_secondary) != 0; }

item_route& item_route::to(std::initializer_list<int> indexes)
{
    length = 0;
    what = outcome::walk;
    return then(indexes);
}

item_route& item_route::then(std::initializer_list<int> indexes)
{
    if (what != outcome::walk) return *this;
    for (int index : indexes) {
        // The last place of the path always holds its end.
        if (index < 0 || index > path_index || length >= path_size - 1) return hide();
        path[length++] = static_cast<std::uint8_t>(index);
    }
    return *this;
}

item_route& item_route::as(int presentation_kind)
{
    if (presentation_kind < 0 || presentation_kind > 255) return hide();
    sets_kind = true;
    kind = static_cast<std::uint8_t>(presentation_kind);
    return *this;
}

item_route& item_route::done(std::uint8_t edit_answer)
{
    what = outcome::answered;
    answer = edit_answer;
    return *this;
}

int grid_kind(const screen_item& item)
{
    if (item.instance == 0) return presentation_grid_layout;
    if (item.cell == 0) return -1;
    const int kind = 8 * (item.instance - 1) + (item.cell - 1);
    return kind < presentation_grid_layout ? kind : -1;
}
