// The root of the settings tree: the device's main menu, from which the settings image is laid out and
// every screen item is reached; and the building of a document's two trees.
#pragma once

#include <memory>

#include "model/tree/node_arena.h"
#include "model/tree/par.h"
#include "model/tree/tree_interfaces.h"

// The root's children, in menu and image order. Item paths of the settings tree begin with one of them.
enum root_child : std::uint8_t {
    root_screens = 0,
    root_screens_mirror = 1,
    root_relays = 2,
    root_auxiliary_values = 3,
    root_main_applications = 4,
    root_auxiliary_applications = 5,
    root_input_assignment = 6,
    root_inputs = 7,
    root_thresholds = 8,
    root_thresholds_mirror = 9,
    root_totalisers = 10,
    root_totalisers_mirror = 11,
    root_totaliser_places = 12,
    root_month_start = 13,
    root_current_outputs = 14,
    root_main_archive = 15,
    root_hourly_archive = 16,
    root_rs485 = 17,
    root_ethernet = 18,
    root_text_messages = 19,
    root_device_tag = 20,
    root_barometric_pressure = 21,
    root_daylight_saving = 22,
    root_unit_set = 23,
    root_child_count = 24,
};

class Param final : public Par_Gr, public settings_root {
public:
    Param();
    ~Param() override;
    // The walk to the item of the exchange area. After an accepted edit or a finished pop-up it brings
    // the image up to date with the tree: the whole tree is written.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    bool child_available(int i) override;
    // Brings the image up to date with the tree after an accepted change.
    void refresh_after_change() override;

    walk_result walk_to_item(bool image_followed_tree) override;

private:
    // The refresh after an edit walk: when the image followed the tree before the edit and the walk
    // changed one leaf alone, writing the leaf's group leaves the same image and state as writing the
    // whole tree, since every other group would write what the image already holds.
    void refresh_after_edit(bool value_changed, bool image_followed_tree);
};

// The device settings tree and the administration tree of a new document, built for the document that
// current_document names (their groups register themselves in it), their parameters in `memory`, which
// must outlive them.
std::unique_ptr<Par_Gr> build_settings_tree(node_arena& memory);
std::unique_ptr<Par_Gr> build_admin_tree(node_arena& memory);
