// The section table: for every section frame, what each field of an item id addresses. A rule either
// answers the item itself or gives its route (a path with its presentation kind, caption override and
// answer floor, or a value list). Fields 1 and 2 of every section are the engine's own.
#pragma once

#include "model/screen/screen_item.h"

// Routes `item`; `route` arrives with the base path of the measurement sections already in place.
void route_item(const screen_item& item, item_route& route);

// The rules by section family.
void route_systems(const screen_item& item, item_route& route);       // 20, 22, 24 to 32, 45, 46
void route_values(const screen_item& item, item_route& route);        // 33 to 40
void route_inputs(const screen_item& item, item_route& route);        // 41, 42
void route_functions(const screen_item& item, item_route& route);     // 49, 50, 52, 54
void route_main_screen(const screen_item& item, item_route& route);   // 53
void route_media(const screen_item& item, item_route& route);         // 55
void route_admin(const screen_item& item, item_route& route);         // 56
