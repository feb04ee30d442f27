// One answer of the configurator through the document's interface, as its dialog gives it and refills
// itself: the chosen option, then the title, the question with its options, the installation picture
// and the two buttons asked again.
#include <benchmark/benchmark.h>

#include "model/sett.h"
#include "model/sett_fields_dialogs.h"

namespace {

constexpr std::uint32_t configurator_item(std::uint8_t field) { return item_id{popup_configurator, 0, 0, field}; }
constexpr std::uint32_t installation_button = item_id{20, 0, 1, 5};

void BM_configurator_answer(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    auto doc = read_settings_file(new_settings(settings_type_metric)->save_file());
    if (doc->press_item(installation_button) != popup_configurator) state.SkipWithError("no configurator");
    // Two loops of steam and condensate: each picture draws both pipes, the loop and the exchanger.
    const std::uint8_t options[2] = {5, 6};
    int i = 0;
    for (auto _ : state) {
        if (doc->choose_option(configurator_item(configurator_field::question), options[i ^= 1]) != answer_items_changed)
            state.SkipWithError("the answer was not taken");
        // The dialog's refresh, in its order: caption, picture, BACK, NEXT, question.
        namespace f = configurator_field;
        for (std::uint8_t field : std::initializer_list<std::uint8_t>{common_field::title, f::picture, f::back, f::next, f::question}) {
            const item_query item = ask_item(*doc, configurator_item(field));
            benchmark::DoNotOptimize(item);
            std::uint8_t chosen = 0;
            if (field == f::picture) benchmark::DoNotOptimize(doc->get_lcd_picture());
            if (field == f::question) benchmark::DoNotOptimize(doc->get_option_list(chosen));
        }
    }
}
BENCHMARK(BM_configurator_answer)->Unit(benchmark::kMicrosecond);

}  // namespace
