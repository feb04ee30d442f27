// The inputs screen on the real settings model with values to assign: new metric settings in the editor
// at screen group 4, whose main applications measure values of every input category (see
// measured_applications.h) and whose auxiliary value 55 of application Y measures a flow in kg/h on input 10,
// so that input 10 may count pulses and take two states.
#pragma once

#include <memory>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "shell/child/tfr_child.h"
#include "tests/model/measured_applications.h"
#include "tests/shell/support/screen_fixture.h"

struct inputs_document {
    static constexpr std::uint8_t auxiliary_number = 55;
    static constexpr int auxiliary_input = 10;

    measuring::applications installation;
    std::unique_ptr<measuring::auxiliary_value> auxiliary;
    sett_qr7* doc = nullptr;

    inputs_document() = default;
    inputs_document(const inputs_document&) = delete;
    inputs_document& operator=(const inputs_document&) = delete;
    // Must go before its document: the auxiliary value leaves the document's values.
    ~inputs_document()
    {
        if (!doc) return;
        current_document = doc;
        auxiliary.reset();
    }

    std::unique_ptr<sett> make()
    {
        std::unique_ptr<sett> document = new_settings(settings_type_metric);
        doc = static_cast<sett_qr7*>(document.get());
        installation.serve(*doc);
        auxiliary = std::make_unique<measuring::auxiliary_value>(*doc, auxiliary_number, 4, 1, 15);
        doc->run_derived_tables();
        document->run_command(command_wizard_finish);
        // The auxiliary value is the last row of the assignment: it takes input 10, and that is where undo
        // begins.
        const auto rows = doc->input_value_list();
        document->choose_option(item_id{41, std::uint8_t(rows.size()), 2, 3}, auxiliary_input - 1);
        doc->reset_undo();
        document->run_command(go_to_group_command(group_inputs));
        return document;
    }

    // The document window on a new such document, shown.
    void open_in(child_host& main, frame_registry& registry, std::unique_ptr<TfrChild>& child)
    {
        child = std::make_unique<TfrChild>(main, make(), registry);
        child->show();
        run_event_loop();
    }
};
