// New metric settings in the editor whose application A measures superheated steam with a differential
// pressure flow element (configured through the model's configurator), driven through `sett` as the
// screens drive the auxiliary values: ADD A VALUE of frame 22, the fields of the new-value pop-up (58),
// the value lists' removal question.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/applications/par_kand.h"
#include "model/applications/par_mkand.h"
#include "model/applications/popup58.h"
#include "model/inputs/par_przyp.h"
#include "tests/model/applications/configured_document.h"
#include "tests/model/shown_item.h"

namespace auxiliary_test {

// Superheated steam measured with a differential pressure flow element: A measures "pD", "TD" and
// "dpD", and computes "qmD" among others.
inline const std::vector<std::uint8_t> superheated_steam_with_element = {4, 0, 2};

constexpr std::uint32_t popup_field(std::uint8_t field) { return item_id{popup_new_value, 0, 0, field}; }
// ADD A VALUE of frame 22 for main application a (0..2) or auxiliary application a (3..5).
constexpr std::uint32_t add_button(int a)
{
    return a < main_application_count ? item_id{22, 0, std::uint8_t(a + 1), 7} : item_id{22, 0, std::uint8_t(a - 2), 10};
}
// Cell `cell` (1-based) of frame 22's list of the values added to main application a.
constexpr std::uint32_t added_value_cell(int a, int cell)
{
    return item_id{22, std::uint8_t(cell), std::uint8_t(a + 1), 6};
}

struct auxiliary_document : configured_document {
    auxiliary_document(int type = settings_type_metric) : configured_document(type)
    {
        configure(0, superheated_steam_with_element);
        doc.start_editor();
        doc.reset_undo();
    }

    Par_KanD& value(int v)
    {
        current_document = &doc;
        return *auxiliary_values_of_document()->value(v - first_auxiliary_value);
    }
    popup58* popup() { return dynamic_cast<popup58*>(doc.popups.top()); }
    int input_of(int v)
    {
        current_document = &doc;
        return input_assignment_of_document()->input_of(v);
    }

    shown_item show(std::uint32_t item) { return show_item(*owner, item); }
    bool shown(std::uint8_t field) { return (show(popup_field(field)).flags & item_shown) != 0; }
    int type_in(std::uint8_t field, const std::string& text) { return owner->set_item_text(popup_field(field), text, 0, 0); }
    int choose(std::uint8_t field, std::uint8_t index) { return owner->choose_option(popup_field(field), index); }
    int press(std::uint8_t field) { return owner->press_item(popup_field(field)); }

    // Adds a value to application a with the symbol and type given and confirms it; its value number.
    int add_value(int a, const std::string& symbol, std::uint8_t type = type_temperature)
    {
        EXPECT_EQ(owner->press_item(add_button(a)), popup_new_value);
        if (!popup()) {
            ADD_FAILURE() << "no new value pop-up";
            return 0;
        }
        const int v = first_auxiliary_value + popup()->index();
        if (type != type_temperature) {
            EXPECT_EQ(choose(new_value_field::type, type), answer_items_changed);
        }
        EXPECT_EQ(type_in(new_value_field::symbol, symbol), answer_items_changed);
        EXPECT_EQ(press(new_value_field::confirm), answer_popup_rebuild);
        return v;
    }

    // The 39 image bytes of value v.
    std::vector<std::uint8_t> image_bytes(int v) const
    {
        const auto at = doc.image.begin() + 1469 + 39 * (v - first_auxiliary_value);
        return {at, at + 39};
    }
};

}  // namespace auxiliary_test
