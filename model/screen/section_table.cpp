#include "model/screen/section_table.h"

void route_item(const screen_item& item, item_route& route)
{
    switch (item.section) {
    case 20: case 22: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32:
    case 45: case 46:
        return route_systems(item, route);
    case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40:
        return route_values(item, route);
    case 41: case 42:
        return route_inputs(item, route);
    case 49: case 50: case 52: case 54:
        return route_functions(item, route);
    case 53:
        return route_main_screen(item, route);
    case 55:
        return route_media(item, route);
    case 56:
        return route_admin(item, route);
    default:
        route.hide();
    }
}
