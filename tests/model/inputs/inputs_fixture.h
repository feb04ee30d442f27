// New metric settings in the editor whose three main applications measure values of every input category
// (see measured_applications.h), driven through `sett` as the inputs screen drives them: the assignment's
// rows of section 41 and the inputs' fields of section 42.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/document/sett_qr7.h"
#include "model/inputs/input_leaves.h"
#include "model/inputs/par_przyp.h"
#include "model/inputs/par_reak.h"
#include "model/inputs/par_wej.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/measured_applications.h"
#include "model/values/value_names.h"
#include "model/sett_fields_inputs.h"
#include "tests/model/relay_recount.h"
#include "tests/model/shown_item.h"

namespace inputs_test {

// The control line of an open two-state input's reaction.
constexpr int open_control_field = input_field::open_reaction + 1;

// The check-list row of the value in row `row` (0-based) of the assignment screen.
constexpr std::uint32_t row_item(int row)
{
    return item_id{41, std::uint8_t(row + 1), assignment_field::list_instance, assignment_field::rows};
}
// Field f of input n (1-based).
constexpr std::uint32_t input_item(int n, int f) { return item_id{42, 0, std::uint8_t(n), std::uint8_t(f)}; }

struct inputs_fixture : ::testing::Test {
    capturing_presenter presenter;
    measuring::applications installation;
    std::unique_ptr<sett> s = new_settings(settings_type_metric);

    sett_qr7& doc() { return *static_cast<sett_qr7*>(s.get()); }

    inputs_fixture()
    {
        installation.serve(doc());
        doc().reset_undo();
        doc().start_editor();
        s->run_command(go_to_group_command(group_inputs));
    }

    Par_Przyp& assignment()
    {
        current_document = &doc();
        return *input_assignment_of_document();
    }
    // Input n, 1-based as the screen counts.
    Par_Wej1& input(int n)
    {
        current_document = &doc();
        return static_cast<Par_Wej1&>(*input_of_document(n - 1));
    }
    // Auxiliary value `number` of application `application` measured in `category`: a part of the settings
    // that undo starts from.
    void add_auxiliary_value(std::uint8_t number, std::uint8_t application, std::uint8_t category, std::uint8_t unit)
    {
        measuring::give_auxiliary_value(doc(), number, application, category, unit);
        doc().reset_undo();
    }
    Par_JednL& unit_of(int v)
    {
        current_document = &doc();
        return *process_value_object(v)->unit_leaf();
    }

    // The row of value v on the assignment screen.
    int row_of(int v)
    {
        const auto rows = doc().input_value_list();
        return static_cast<int>(std::find(rows.begin(), rows.end(), v) - rows.begin());
    }
    // Clicks input n (1-based) in the row of value v, as frame 41's check list does.
    int click_input(int v, int n) { return s->choose_option(row_item(row_of(v)), std::uint8_t(n - 1)); }
    // Value v on input n, which must be accepted.
    void assign(int v, int n)
    {
        ASSERT_EQ(click_input(v, n), answer_structure) << v << " on " << n;
        ASSERT_EQ(assignment().input_of(v), n - 1);
    }
    int input_of(int v) { return assignment().input_of(v) + 1; }

    int choose(std::uint32_t item, int index) { return s->choose_option(item, std::uint8_t(index)); }
    int type(std::uint32_t item, const std::string& text) { return s->set_item_text(item, text, 0, 0); }

    shown_item show(std::uint32_t item) { return show_item(*s, item); }
    bool enabled(std::uint32_t item) { return (show(item).flags & item_enabled) != 0; }
};

}  // namespace inputs_test
