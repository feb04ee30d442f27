// The inputs screen on the real settings model with values to assign: new metric settings in the editor
// at screen group 4, whose main applications measure values of every input category (see
// measured_applications.h) and whose auxiliary value 55 of application Y measures a flow in kg/h on input
// 10, so that input 10 may count pulses and take two states.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/sett.h"
#include "model/values/value_names.h"
#include "tests/model/measured_applications.h"

struct inputs_document {
    static constexpr std::uint8_t auxiliary_number = 55;
    static constexpr int auxiliary_input = 10;

    measuring::applications installation;
    sett_qr7* doc = nullptr;

    std::unique_ptr<sett> make()
    {
        std::unique_ptr<sett> document = new_settings(settings_type_metric);
        doc = static_cast<sett_qr7*>(document.get());
        installation.serve(*doc);
        add_auxiliary_flow(auxiliary_number, 4);
        document->run_command(command_wizard_finish);
        // The auxiliary value is the last row of the assignment: it takes input 10, and that is where undo
        // begins.
        const auto rows = doc->input_value_list();
        document->choose_option(item_id{41, std::uint8_t(rows.size()), 2, 3}, auxiliary_input - 1);
        doc->reset_undo();
        document->run_command(go_to_group_command(group_inputs));
        return document;
    }

    // Every input in use, the inputs in every mode: flows on inputs 1 to 3 (the second in 0-20mA), B's
    // differential pressure on 4 (its flowmeter's scale), A's pressure in a gauge unit on 5, C's on 6, the
    // temperatures on the thermometer inputs 7 to 9 (the second in Ni100), auxiliary flows counting pulses
    // on 10 and taking two states on 11, B's second temperature in frequencies on 12.
    void fill_every_input()
    {
        using namespace measuring;
        add_auxiliary_flow(56, 5);
        const std::pair<int, int> places[] = {{a_flow, 1},        {b_flow, 2},         {c_flow, 3},
                                              {b_differential_pressure, 4},             {a_pressure, 5},
                                              {c_pressure, 6},    {a_temperature, 7},  {b_temperature, 8},
                                              {c_temperature, 9}, {56, 11},            {b_temperature_2, 12}};
        {
            const serving_scope serving(*doc);
            process_value_object(a_pressure)->unit_leaf()->unit = 38;   // bar|g
            for (const auto& [v, n] : places) doc->groups.value_inputs->assign_input(v, n - 1);
            static_cast<Param&>(*doc->settings_tree()).refresh_after_change();
        }
        for (const auto& [n, option] : {std::pair{2, 1}, std::pair{8, 1}, std::pair{10, 1}, std::pair{11, 2}})
            doc->choose_option(item_id{42, 0, std::uint8_t(n), 3}, std::uint8_t(option));
        doc->reset_undo();
    }

private:
    // An auxiliary flow in kg/h of `application`, which may count pulses and take two states.
    void add_auxiliary_flow(std::uint8_t number, std::uint8_t application)
    {
        measuring::give_auxiliary_value(*doc, number, application, 1, 15);
    }
};
