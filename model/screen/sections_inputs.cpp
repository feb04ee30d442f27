// Sections of the inputs: the input assignment (41) and the measuring input I (42).
#include <iterator>

#include "model/document/sett_qr7.h"
#include "model/params/par_opcja.h"
#include "model/root/param.h"
#include "model/screen/path_probe.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/texts/device_texts.h"

namespace {

constexpr std::uint8_t assignment_grid = 2;

void route_assignment(const screen_item& item, item_route& route)   // 41
{
    if (item.instance == assignment_grid)
        // Cell 0 of the grid: the current value.
        route.to({root_input_assignment}).as(static_cast<std::uint8_t>(item.cell - 1)).at_least(answer_structure);
    else
        route.list(list_removable | list_style_letter);
}

// Fields 3 to 25 of an input, below [root_inputs, I].
struct input_field {
    std::uint8_t below;
    std::uint8_t kind;
};
constexpr input_field input_fields[] = {
    /* 3 */ {0, 1},   /* 4 */ {1, 1},   /* 5 */ {1, 0},   /* 6 */ {7, 1},   /* 7 */ {8, 9},
    /* 8 */ {8, 8},   /* 9 */ {9, 9},   /* 10 */ {9, 8},  /* 11 */ {10, 3}, /* 12 */ {10, 8},
    /* 13 */ {2, 9},  /* 14 */ {2, 8},  /* 15 */ {2, 1},  /* 16 */ {11, 1}, /* 17 */ {12, 8},
    /* 18 */ {13, 8}, /* 19 */ {16, 1}, /* 20 */ {17, 1}, /* 21 */ {17, 8}, /* 22 */ {14, 8},
    /* 23 */ {15, 8}, /* 24 */ {3, 8},  /* 25 */ {4, 8},
};
constexpr int first_input_field = 3;

// Fields 32 to 36: the input's failure reaction, below [root_inputs, I, 18].
constexpr input_field reaction_fields[] = {{0, 1}, {1, 1}, {2, 6}, {2, 5}, {3, 3}};
constexpr int first_reaction_field = 32;

constexpr int value_caption_text = 476;   // "Value"
constexpr int failure_text = 263;
constexpr int recovery_text = 264;

// The sub-frame of the input, by the value of its mode option.
constexpr char subframe_letters[] = "BBAACDE";

void answer_subframe_letter(const screen_item& item, item_route& route)
{
    item_path_bytes path;
    path.fill(path_end);
    path[0] = root_inputs;
    path[1] = item.instance;
    path[2] = 0;
    Par_Gr* root = item.doc.settings_tree.get();
    auto* mode = root && item.instance <= path_index ? dynamic_cast<Par_Opcja*>(parameter_at(*root, path)) : nullptr;
    if (!mode || mode->value >= std::size(subframe_letters) - 1) {
        route.hide();
        return;
    }
    item.doc.caption = std::string(1, subframe_letters[mode->value]);
    route.done();
}

void route_input(const screen_item& item, item_route& route)   // 42
{
    const int f = item.field;
    if (item.instance == 0 || item.instance > item.doc.input_count) {
        route.hide();
        return;
    }
    if (f == 0) return answer_subframe_letter(item, route);
    route.to({root_inputs, item.instance});
    if (f >= first_input_field && f < first_input_field + static_cast<int>(std::size(input_fields))) {
        const input_field& c = input_fields[f - first_input_field];
        route.then({c.below}).as(c.kind);
        if (f <= 6 || f == 16) route.at_least(answer_items_changed);
        if (f == 24 || f == 25) route.named(device_text(value_caption_text));
    } else if (f >= first_reaction_field && f < first_reaction_field + static_cast<int>(std::size(reaction_fields))) {
        const input_field& c = reaction_fields[f - first_reaction_field];
        route.then({18, c.below}).as(c.kind);
        if (f == 34) route.named(device_text(failure_text));
        if (f == 35) route.named(device_text(recovery_text));
    } else if (f >= 48 && f < 80) {
        const int line = f % 16;
        route.then({f < 64 ? 5 : 6, line}).as(line <= 1 ? 1 : 3);
    } else {
        route.hide();
    }
}

}  // namespace

void route_inputs(const screen_item& item, item_route& route)
{
    if (item.section == 41)
        route_assignment(item, route);
    else
        route_input(item, route);
}
