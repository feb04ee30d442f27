/*
 * Builds the settings group for steam nearing saturation and ties its relay selectors to one
 * switch. The constructor fills six child slots; after that the value of "Detect" decides, through
 * detecting(), both which other children are offered and whether the selectors are wanted. The
 * accessors cast children by slot without a check, so slot numbers, child types and help rows have
 * to change together.
 */
#include "model/applications/par_np.h"

#include "model/params/par_liczba.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"

namespace {

constexpr std::uint8_t detection_on = 1;

const text_ref* event_options()
{
    // Static because the caller gets a bare pointer to the array, which has to outlive this call.
    static const text_ref options[] = {device_ref(text_none_saturation), device_ref(text_both_saturation),
                                       device_ref(text_saturation), device_ref(text_superheating), end_ref_then_both(),
                                       fixed_ref("Both saturation and superheating")};
    return options;
}

constexpr auto saturation_rows = std::to_array<help_row<saturation_child>>({
    {saturation_detect, text_help_saturation_detect},
    {saturation_margin, text_help_saturation_margin},
    {saturation_alarm, no_help},
    {saturation_control, no_help},
    {saturation_event, text_help_saturation_event},
    {saturation_send_text, text_help_send_a_text},
});
// The constructor hands on the help column without its slot numbers, so the order of the rows is
// what links a text to its child.
static_assert(rows_in_child_order(saturation_rows, saturation_child_count));

// "Detect": switching it moves the relay selectors in and out of use.
class detect_option final : public Par_Opcja {
public:
    explicit detect_option(Par_NP& owner) : Par_Opcja(device_text(text_detect), no_yes_options()), owner_(owner) {}
    void on_change(std::uint8_t) override { owner_.follow_owner(); }

private:
    Par_NP& owner_;
};

}  // namespace

Par_NP::Par_NP()
    : selector_owner(device_text(text_steam_saturation), saturation_child_count, help_column<saturation_rows>())
{
    add(saturation_detect, new detect_option(*this));
    add(saturation_margin,
        new Par_Liczba(device_text(text_margin), unit_code_of("K"), 5, selectable_decimals, 0.0f, 100.0f));
    add(saturation_alarm, new Par_WybPk("Alarm", alarm_selector, text_help_saturation_alarm));
    add(saturation_control, new Par_WybPk("Control", control_selector, text_help_saturation_control));
    add(saturation_event, new Par_Opcja(device_text(text_event), event_options()));
    add(saturation_send_text, new Par_Opcja(device_text(text_send_a_text), no_yes_options()));
}

Par_Opcja* Par_NP::detect() const { return static_cast<Par_Opcja*>(child(saturation_detect)); }
Par_Liczba* Par_NP::margin() const { return static_cast<Par_Liczba*>(child(saturation_margin)); }

// Index 0 is the alarm selector; any other index gives the control selector.
Par_WybPk* Par_NP::selector(int i) const
{
    return static_cast<Par_WybPk*>(child(i == 0 ? saturation_alarm : saturation_control));
}

bool Par_NP::detecting() const { return detect()->value == detection_on; }

// "Detect" itself stays available with detection off, otherwise it could not be switched on again.
bool Par_NP::child_available(int i) { return i == saturation_detect || detecting(); }
