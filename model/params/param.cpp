/*
 * Builds the root group of the settings tree, with each child at a fixed place, and rewrites the
 * settings image after an accepted change. The base group carries out a menu action first; if it
 * gives a nonzero answer under one of two operations, the whole tree is transferred from the
 * root's image position. Which children the menu offers depends on the document's model type and
 * on the mode of the RS-485 port.
 */
#include "model/params/param.h"

#include <memory>

#include "model/applications/par_ukl.h"
#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/params/general_settings.h"
#include "model/params/standins.h"
#include "model/texts/device_texts.h"
#include "model/values/par_opis.h"

namespace {

// These values index both the children and the help table, so a change here must be made in
// root_help() too.
enum root_child : int {
    child_screens = 0,
    child_screens_mirror = 1,
    child_relays = 2,
    child_auxiliary_values = 3,
    child_main_applications = 4,
    child_auxiliary_applications = 5,
    child_input_assignment = 6,
    child_inputs = 7,
    child_thresholds = 8,
    child_thresholds_mirror = 9,
    child_totalisers = 10,
    child_totalisers_mirror = 11,
    child_totaliser_places = 12,
    child_month_start = 13,
    child_current_outputs = 14,
    child_main_archive = 15,
    child_hourly_archive = 16,
    child_rs485 = 17,
    child_ethernet = 18,
    child_text_messages = 19,
    child_device_tag = 20,
    child_barometric_pressure = 21,
    child_daylight_saving = 22,
    child_unit_set = 23,
    root_child_count = 24,
};

constexpr std::uint8_t rs485_mode_with_text_messages = 2;

const text_ref* root_help()
{
    // One entry for each root_child value, in that order; end_ref() stands where a child has no
    // help. An entry left out or added in the middle would give the later children the wrong help.
    static const text_ref help[root_child_count] = {
        end_ref(),        device_ref(3),  device_ref(5),  end_ref(),      end_ref(),      device_ref(13),
        end_ref(),        device_ref(15), end_ref(),      device_ref(17), end_ref(),      device_ref(19),
        end_ref(),        device_ref(21), device_ref(23), device_ref(25), device_ref(27), device_ref(30),
        device_ref(32),   device_ref(34), device_ref(36), device_ref(39), device_ref(41), end_ref(),
    };
    return help;
}

}  // namespace

Param::Param() : Par_Gr(device_text(0), root_child_count, root_help())
{
    // Stand-ins hold the image bytes of the groups that are not built yet, at their places.
    add(child_screens, new standin_group(1334, {8}));
    // A mirror takes no image bytes of its own: a size of 0 keeps the child's place in the menu
    // without moving the image cursor.
    add(child_screens_mirror, new standin_group(0));
    add(child_relays, new standin_group(20));
    add(child_auxiliary_values, new standin_group(312));
    add(child_main_applications, new Par_MUkl(true));
    add(child_auxiliary_applications, new Par_MUkl(false));
    add(child_input_assignment, new standin_bytes(62));
    add(child_inputs, new standin_group(1068));
    add(child_thresholds, new standin_group(4216));
    add(child_thresholds_mirror, new standin_group(0));
    add(child_totalisers, new standin_group(1426));
    add(child_totalisers_mirror, new standin_group(0));
    add(child_totaliser_places, new standin_bytes(12));
    add(child_month_start, new standin_group(9));
    add(child_current_outputs, new standin_group(32));
    add(child_main_archive, new standin_group(20));
    add(child_hourly_archive, new standin_group(32));
    add(child_rs485, new standin_group(10));
    add(child_ethernet, new standin_group(24));
    add(child_text_messages, new standin_group(222));
    add(child_device_tag, new Par_Opis(tag_kind::device));
    add(child_barometric_pressure, new Par_CisnNorm());
    add(child_daylight_saving, make_daylight_saving());
    add(child_unit_set, new Par_UnitSet());
}

bool Param::child_available(int i)
{
    switch (i) {
    case child_unit_set: return false;
    case child_auxiliary_applications: return current_document->model_type == model_type_k316;
    case child_text_messages: {
        // Text messages go out through the RS-485 port in its mode 2.
        Par_Gr* port = child(child_rs485) ? child(child_rs485)->as_group() : nullptr;
        auto* mode = port ? dynamic_cast<Par_Opcja*>(port->child(0)) : nullptr;
        return mode && mode->value == rs485_mode_with_text_messages;
    }
    default: return true;
    }
}

std::uint8_t Param::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    const std::uint8_t answer = Par_Gr::menu_action(a, b, c);
    // Read after the base call, so a change that the walk makes to the operation counts here.
    const std::uint8_t operation = current_document->operation;
    // Must follow the base call, since it transfers the values that the edit has left in the tree.
    if (answer != 0 && (operation == 3 || operation == 4)) refresh_after_change();
    return answer;
}

void Param::refresh_after_change()
{
    // The transfer moves the cursor it is given past the bytes it handles, so it gets a local one.
    image_cursor at = image_position();
    transfer(at, 3);
}

std::unique_ptr<Par_Gr> build_settings_tree() { return std::make_unique<Param>(); }
