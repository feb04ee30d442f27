// New metric settings in the editor whose application A computes both flows by formulas (its flow
// formulas are in force): a fake configurator gives A the description of a water installation with two
// points, and the installation-derived values make these values present (each with its unit; B and C
// take the same when configured too):
//   A.qmW  value 2, mass flow at point 1, kg/h, computed (flow formula 1)
//   A.qvW  value 3, volume flow at point 1, m3/h, measured
//   A.TW   value 5, temperature at point 1, degrees C, measured
//   A.roW  value 6, density at point 1, kg/m3, computed
//   A.qmR  value 10, mass flow at point 2, kg/h, computed (flow formula 2)
//   A.qvR  value 11, volume flow at point 2, m3/h, measured
#pragma once

#include <string>

#include "model/applications/par_uklp.h"
#include "model/applications/par_wybukl.h"
#include "model/root/param.h"
#include "model/values/par_form.h"
#include "model/values/par_kanu.h"
#include "model/values/popup59.h"
#include "tests/model/applications/application_fixture.h"

enum flow_value : int {
    flow_qm1 = 2,
    flow_qv1 = 3,
    flow_T1 = 5,
    flow_ro1 = 6,
    flow_qm2 = 10,
    flow_qv2 = 11,
};

// Items of the flow formula panels (section 29: formula 1, 31: formula 2) and of the formula pop-up.
constexpr std::uint32_t formula_memo_1 = item_id{29, 0, 0, 4};
constexpr std::uint32_t formula_button_1 = item_id{29, 0, 0, 5};
constexpr std::uint32_t formula_memo_2 = item_id{31, 0, 0, 4};
constexpr std::uint32_t popup_item(std::uint8_t field, std::uint8_t cell = 0) { return item_id{59, cell, 0, field}; }

struct flow_formula_document : application_fixture {
    flow_formula_document()
    {
        installation.replay = [](const installation_answers& answers) {
            installation_record r;
            if (answers[0] == 0) return r;
            r.code = 3;
            r.second = 3;
            r.flow1 = flow_computed;
            r.flow2 = flow_computed;
            r.arrangement = 2;
            return r;
        };
        installation.derive = [](Par_UklP& application) {
            const bool configured = application.description.code != no_medium;
            for (int q = 0; q < 18; ++q) {
                value_state state = state_absent;
                if (configured && (q == 2 || q == 6 || q == 10)) state = state_computed;
                if (configured && (q == 3 || q == 5 || q == 11)) state = state_measured;
                application.values()->value(q)->set_derived(state, !configured ? 0 : q < 9 ? 'W' : 'R');
            }
        };
        register_installation();
        configure({0});
    }

    // Main applications `applications` get the installation, and the document starts anew in the editor.
    void configure(std::initializer_list<int> applications)
    {
        for (int a : applications) main(a).installation()->answers[0] = 1;
        static_cast<Param&>(*doc.settings_tree()).refresh_after_change();
        doc.read_trees();
        doc.start_editor();
        doc.reset_undo();
    }

    Par_Form& formula(int point) { return *static_cast<Par_Form*>(main(0).child(point == 1 ? app_flow_formula_1 : app_flow_formula_2)); }
    popup59* popup() { return dynamic_cast<popup59*>(doc.popups.top()); }
    // The pool's bytes from the first flow formula on: the relay outputs' four formulas and the auxiliary
    // values' eight ("0" each, not in force while no relay is in formula mode and no auxiliary value is
    // computed) come before them in the tree.
    static constexpr std::size_t formula_bytes_before_flows = 24;
    std::string pool_bytes(std::size_t count) const
    {
        const auto first = doc.image.begin() + doc.tree_end() + formula_bytes_before_flows;
        return std::string(first, first + count);
    }
    std::string popup_text(std::uint8_t field, std::uint8_t cell = 0)
    {
        std::uint8_t flags = 0;
        return doc.query_item(popup_item(field, cell), flags);
    }
};
