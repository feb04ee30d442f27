// A new installation of a main application: the installation-derived values applying a two-point steam
// installation (superheated, then saturated steam, each with the condensate's own flow), and the text
// report of a document whose three applications all measure with flow elements.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/sett_fields_dialogs.h"

namespace {

constexpr std::uint32_t configurator_item(std::uint8_t field) { return item_id{popup_configurator, 0, 0, field}; }
constexpr std::uint32_t installation_button(int a) { return item_id{20, 0, static_cast<std::uint8_t>(a + 1), 5}; }

void configure(sett& doc, int a, const std::vector<std::uint8_t>& options)
{
    doc.press_item(installation_button(a));
    for (std::uint8_t option : options) {
        doc.choose_option(configurator_item(configurator_field::question), option);
        doc.press_item(configurator_item(configurator_field::next));
    }
}

void BM_apply_two_point_steam_installation(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> owner = new_settings(settings_type_metric);
    auto& doc = static_cast<sett_qr7&>(*owner);
    configure(doc, 1, {1, 0, 0, 0});   // another application: water with a mass flowmeter
    const serving_scope serving(doc);
    auto& application = *static_cast<Par_UklP*>(doc.groups.applications[0]);
    // Steam and condensate with their own flows (differential pressure devices), the condensate's
    // pressure equal to the steam's: superheated, then saturated by pressure.
    const installation_record steam[2] = {{0, 3, 4, 4, 2, 1}, {1, 3, 4, 4, 2, 1}};
    int i = 0;
    for (auto _ : state) {
        if (!doc.groups.installation_values->apply_configuration(application, steam[i ^= 1]))
            state.SkipWithError("the installation was refused");
    }
}
BENCHMARK(BM_apply_two_point_steam_installation)->Unit(benchmark::kMicrosecond);

void BM_report_of_three_applications_with_flow_elements(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> doc = new_settings(settings_type_metric);
    configure(*doc, 0, {6, 0, 2, 2, 0});      // superheated steam and condensate, both flows by DP devices
    configure(*doc, 1, {3, 0, 0, 2, 2, 0});   // water, two flows by DP devices
    configure(*doc, 2, {8, 3, 0, 0});         // gas by a DP device
    for (auto _ : state) benchmark::DoNotOptimize(doc->export_text());
}
BENCHMARK(BM_report_of_three_applications_with_flow_elements)->Unit(benchmark::kMicrosecond);

}  // namespace
