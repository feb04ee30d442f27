// The value detail panels (frames 34 to 38) built with the designed fonts in each of the six languages,
// with every item shown (the recording document filled as the model fills it) and on the real model (the
// typical settings in metric and imperial units at a measured value, a computed one and the distance to
// saturation, and new settings in the set-up wizard with superheated steam): every text fits its control, no caption label runs under its control, a list's chosen
// entry fits the list and no two fields stand at one place. With K316_REVIEW_DIR set, each panel's screen
// is also written there as value_<case>_<language>.png for review.
#include <QDir>

#include <functional>

#include "platform/designed_fonts.h"
#include "platform/file_io.h"
#include "screens/screen_frames.h"
#include "tests/screens/measurement/configured_systems.h"
#include "tests/screens/measurement/shown_values.h"
#include "tests/screens/measurement/typical_values.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

struct fit_case {
    const char* name;
    int panel;   // the section of the panel the screen shows
    std::function<std::unique_ptr<sett>()> make;
};

std::unique_ptr<sett> shown(int section, shown_values::unit_shown unit = shown_values::unit_shown::listed)
{
    auto document = std::make_unique<recording_sett>();
    shown_values::fill(*document, section, unit);
    return document;
}

std::unique_ptr<sett> typical(int number, std::uint8_t value)
{
    byte_list bytes;
    std::string error;
    if (!platform::read_whole_file(std::string(K316_SOURCE_DIR) + "/" + typical_values::file(number), bytes, error))
        return nullptr;
    return typical_values::at_value(bytes, value);
}

// New metric settings in the set-up wizard whose application A measures superheated steam, at the step
// of its value `value`.
std::unique_ptr<sett> wizard_steam(std::uint8_t value)
{
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    if (configured::configure(*document, item_id{20, 0, 1, 5}, configured::superheated_steam) != answer_popup_rebuild)
        return nullptr;
    static_cast<sett_qr7&>(*document).go_to_position(group_value, 0, value);
    return document;
}

}  // namespace

TEST(ValuePanelsFit, EveryTextOfEachPanelFitsInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    set_message_presenter([](const std::string&, int) { return true; });
    frame_registry registry;
    register_measurement_frames(registry);
    using shown_values::unit_shown;
    const fit_case cases[] = {
        {"shown34", 34, [] { return shown(34); }},
        {"shown35", 35, [] { return shown(35); }},
        {"shown36", 36, [] { return shown(36); }},
        {"shown37", 37, [] { return shown(37); }},
        {"shown37_typed", 37, [] { return shown(37, unit_shown::typed); }},
        {"shown38", 38, [] { return shown(38); }},
        {"shown38_typed", 38, [] { return shown(38, unit_shown::typed); }},
        {"metric_pressure", 34, [] { return typical(0, typical_values::pressure); }},
        {"imperial_temperature", 34, [] { return typical(1, typical_values::temperature); }},
        {"metric_volume_flow", 35, [] { return typical(2, typical_values::volume_flow); }},
        {"imperial_volume_flow", 35, [] { return typical(3, typical_values::volume_flow); }},
        {"metric_saturation", 36, [] { return typical(4, typical_values::saturation_distance); }},
        {"imperial_saturation", 36, [] { return typical(5, typical_values::saturation_distance); }},
        {"wizard_pressure", 34, [] { return wizard_steam(typical_values::pressure); }},
        {"wizard_saturation", 36, [] { return wizard_steam(typical_values::saturation_distance); }},
    };
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int number, const std::string& language) {
        for (const fit_case& c : cases) {
            std::unique_ptr<sett> document = c.make();
            ASSERT_NE(document, nullptr) << c.name;
            no_main_window host;
            TfrChild child(host, std::move(document), registry);
            child.show();
            run_event_loop();
            section_frame* panel = nullptr;
            for (section_frame* frame : child.frames())
                if (frame->section() == c.panel)
                    panel = frame;
            ASSERT_NE(panel, nullptr) << c.name;
            const std::string where = language + ", " + c.name;
            text_fit::check_frame(*panel, where, faults);
            text_fit::check_overlaps(*panel, where, faults);
            text_fit::check_caption_labels(*panel, where, faults);
            text_fit::check_combo_texts(*panel, where, faults);
            text_fit::check_fields_apart(*panel, where, faults);
            if (!review.isEmpty())
                child.client()->grab().save(QDir(review).filePath(QString("value_%1_%2.png").arg(c.name).arg(number)));
        }
    });
    set_message_presenter({});
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}
