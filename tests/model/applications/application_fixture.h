// A new metric document whose applications the tests reach directly, with a configurator and
// installation-derived values that a test can register in it.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The configurator and the installation-derived values of a test: each operation does what the test
// plugs in, and without it nothing (a configurator that finished nothing, a refused configuration).
struct fake_installation final : installation_configurator, installation_derivation {
    using steps = std::vector<std::pair<std::string, std::string>>;
    std::function<installation_record(const installation_answers&)> replay;
    std::function<bool(popup*, installation_answers&)> answers;
    std::function<steps(const installation_answers&)> walked;
    std::function<void(Par_UklP&)> derive;
    std::function<bool(Par_UklP&, const installation_record&)> apply;

    installation_record replay_answers(const installation_answers& a) override
    {
        return replay ? replay(a) : installation_record{};
    }
    void draw_installation(const installation_record&, Par_UklP*) override {}
    void open_configurator(Par_UklP&, const installation_answers&) override {}
    bool configurator_answers(popup* p, installation_answers& a) override { return answers && answers(p, a); }
    steps walked_steps(const installation_answers& a) override { return walked ? walked(a) : steps{}; }
    void derive_values(Par_UklP& application) override
    {
        if (derive) derive(application);
    }
    bool apply_configuration(Par_UklP& application, const installation_record& d) override
    {
        return apply && apply(application, d);
    }
};

struct application_fixture : tree_fixture {
    fake_installation installation;

    application_fixture() { current_document = &doc; }

    // The fake stands for the configurator and the installation-derived values of this document.
    void register_installation()
    {
        doc.groups.configurator = &installation;
        doc.groups.installation_values = &installation;
    }

    Par_UklP& main(int a) { return main_application(doc, a); }
    Par_Gr& root() { return *doc.settings_tree(); }
};
