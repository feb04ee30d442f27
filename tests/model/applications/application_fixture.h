// A new metric document whose applications the tests reach directly; installation links that a test
// plugs in are taken out again.
#pragma once

#include <cstring>

#include "model/applications/installation.h"
#include "model/applications/par_uklp.h"
#include "model/params/par_liczba.h"
#include "tests/model/tree/tree_fixture.h"

inline Par_UklP& main_application(sett_qr7& d, int a)
{
    current_document = &d;
    return *static_cast<Par_UklP*>(d.groups.applications[static_cast<std::size_t>(a)]);
}

inline float float_at(const sett_qr7& d, std::size_t at)
{
    float v;
    std::memcpy(&v, d.image.data() + at, 4);
    return v;
}

constexpr std::size_t application_offset(int a) { return 1781 + 722 * static_cast<std::size_t>(a); }

struct application_fixture : tree_fixture {
    application_fixture() { current_document = &doc; }
    ~application_fixture() { installation_links() = application_links{}; }

    Par_UklP& main(int a) { return main_application(doc, a); }
    Par_Gr& root() { return *doc.settings_tree; }
};
