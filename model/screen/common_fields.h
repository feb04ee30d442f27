// Fields that mean the same in every section (common_field): the screen's intro text, and the grid
// that selects the system shown.
#pragma once

#include "model/screen/screen_item.h"

void answer_intro_text(const screen_item& item, item_route& route);
void answer_system_selector(const screen_item& item, item_route& route);
