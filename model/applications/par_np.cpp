#include "model/applications/par_np.h"

#include "model/params/par_liczba.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"

namespace {

enum child : int {
    child_detect = 0,
    child_margin = 1,
    child_alarm = 2,
    child_control = 3,
    child_event = 4,
    child_send_text = 5,
    child_count = 6,
};

constexpr std::uint8_t detection_on = 1;

const text_ref* event_options()
{
    static const text_ref options[] = {device_ref(259), device_ref(260), device_ref(422), device_ref(423),
                                       end_ref_then_both(), fixed_ref("Both saturation and superheating")};
    return options;
}

constexpr auto saturation_rows = std::to_array<help_row<child>>({
    {child_detect, 416},
    {child_margin, 418},
    {child_alarm, no_help},
    {child_control, no_help},
    {child_event, 421},
    {child_send_text, 510},
});
static_assert(rows_in_child_order(saturation_rows, child_count));

// "Detect": switching it moves the relay selectors in and out of use.
class detect_option final : public Par_Opcja {
public:
    explicit detect_option(Par_NP& owner) : Par_Opcja(device_text(415), no_yes_options()), owner_(owner) {}
    void on_change(std::uint8_t) override { owner_.follow_owner(); }

private:
    Par_NP& owner_;
};

}  // namespace

Par_NP::Par_NP() : selector_owner(device_text(271), child_count, help_column<saturation_rows>())
{
    add(child_detect, new detect_option(*this));
    add(child_margin, new Par_Liczba(device_text(417), unit_code_of("K"), 5, selectable_decimals, 0.0f, 100.0f));
    add(child_alarm, new Par_WybPk("Alarm", alarm_selector, 419));
    add(child_control, new Par_WybPk("Control", control_selector, 420));
    add(child_event, new Par_Opcja(device_text(199), event_options()));
    add(child_send_text, new Par_Opcja(device_text(509), no_yes_options()));
}

Par_Opcja* Par_NP::detect() const { return static_cast<Par_Opcja*>(child(child_detect)); }
Par_Liczba* Par_NP::margin() const { return static_cast<Par_Liczba*>(child(child_margin)); }

Par_WybPk* Par_NP::selector(int i) const
{
    return static_cast<Par_WybPk*>(child(i == 0 ? child_alarm : child_control));
}

bool Par_NP::detecting() const { return detect()->value == detection_on; }

bool Par_NP::child_available(int i) { return i == child_detect || detecting(); }
