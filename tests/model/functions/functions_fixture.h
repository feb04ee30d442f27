// New metric settings in the editor, driven through sett as the screens drive them, whose application A
// measures steam (see steam_application).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/document/sett_qr7.h"
#include "model/functions/current_outputs.h"
#include "model/functions/relay_outputs.h"
#include "model/values/par_form.h"
#include "model/functions/thresholds.h"
#include "model/functions/totalisers.h"
#include "model/sett_fields_functions.h"
#include "model/sett_fields_values.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/relay_recount.h"
#include "tests/model/shown_item.h"
#include "tests/model/steam_application.h"

namespace functions_test {

// The fields of a frame's item ids.
constexpr std::uint32_t relay_item(int relay, int field)
{
    return item_id{50, 0, std::uint8_t(relay), std::uint8_t(field)};
}
constexpr std::uint32_t threshold_item(int threshold, int field)
{
    return item_id{39, 0, std::uint8_t(threshold), std::uint8_t(field)};
}
constexpr std::uint32_t totaliser_item(int instance, int field)
{
    return item_id{40, 0, std::uint8_t(instance), std::uint8_t(field)};
}
constexpr std::uint32_t other_item(int field, int instance = 0, int cell = 0)
{
    return item_id{54, std::uint8_t(cell), std::uint8_t(instance), std::uint8_t(field)};
}


struct functions_fixture : ::testing::Test {
    capturing_presenter presenter;
    steam_application installation;
    std::unique_ptr<sett> s = new_settings(settings_type_metric);

    sett_qr7& doc() { return *static_cast<sett_qr7*>(s.get()); }

    functions_fixture()
    {
        doc().image[application_offset(0)] = steam_application::steam_answer;
        installation.serve(doc());
        open_image();
    }

    // The trees read from the image as from a new file: the editor at group 1 with nothing to undo.
    void open_image()
    {
        doc().read_trees();
        doc().reset_undo();
        doc().start_editor();
    }

    Par_MPk& relays() { return *doc().groups.relay_outputs; }
    std::uint8_t relay_mode(int r) { return relays().mode_of(r); }
    std::uint32_t usage(int r) { return relays().usage_of(r); }

    // The thresholds or totalisers of value v on the screen.
    void show_value(int v)
    {
        doc().go_to_position(group_value, 0, std::uint8_t(v));
        ASSERT_EQ(doc().where(), (position{group_value, 0, std::uint8_t(v)}));
    }

    int choose(std::uint32_t item, int index) { return s->choose_option(item, std::uint8_t(index)); }
    int type(std::uint32_t item, const std::string& text) { return s->set_item_text(item, text, 0, 0); }

    // What a control shows of an item.
    shown_item show(std::uint32_t item) { return show_item(*s, item); }
    std::string unit_shown(std::uint32_t item)
    {
        std::uint8_t flags = 0;
        s->query_item(item, flags);
        std::string unit;
        s->get_unit_text(unit);
        return unit;
    }
    std::string chosen_text(std::uint32_t item)
    {
        const shown_item shown = show(item);
        return shown.chosen < shown.options.size() ? shown.options[shown.chosen] : "(none)";
    }
};

}  // namespace functions_test
