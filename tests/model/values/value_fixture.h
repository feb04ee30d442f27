// A new metric document whose values and applications the value tests reach directly.
#pragma once

#include "model/applications/par_uklp.h"
#include "model/values/par_kanu.h"
#include "model/values/value_names.h"
#include "tests/model/tree/tree_fixture.h"

struct value_fixture : tree_fixture {
    value_fixture() { current_document = &doc; }

    Par_KanU& value(int v)
    {
        current_document = &doc;
        return *static_cast<Par_KanU*>(process_value_object(v));
    }
    Par_UklP& application(int a) { return *static_cast<Par_UklP*>(doc.groups.applications[static_cast<std::size_t>(a)]); }
    Par_Gr& root() { return *doc.settings_tree(); }

    // Makes value v present (and its application's values reachable) as an installation would.
    void present(int v, value_state state = state_measured)
    {
        application(v / 18).description.code = 3;
        value(v).set_derived(state, 0);
    }
};

// Image offsets of the main applications' parts.
constexpr std::size_t main_application_offset(int a) { return 1781 + 722 * static_cast<std::size_t>(a); }
constexpr std::size_t value_offset(int v) { return main_application_offset(v / 18) + 236 + 27 * static_cast<std::size_t>(v % 18); }
