// Screen group 4 with every item shown (the recording document filled as the model will fill it), and on
// the real model with every input in use and the inputs in every mode, built with the designed fonts in
// each of the six languages: every text fits its control and no caption label runs under the control it
// names. With K316_REVIEW_DIR set, each language's screen is also written there as inputs_<language>.png
// and inputs_real_<language>.png for review.
#include <QDir>

#include <functional>

#include "platform/designed_fonts.h"
#include "screens/measurement/digital_input_frames.h"
#include "screens/screen_frames.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/screens/measurement/shown_inputs.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// Frame 42's row labels of the events, each with the check box of its row.
const std::map<std::string, std::string> events_row_labels = {{"Lpr_zd", "cc_2A000122c"}, {"Lrtd_zd", "cc_2A000722c"}};

// The two-state sub-frame's alarm lists cannot show "Message only" whole in any language: its two
// columns share 224 pixels with the row labels. The list shows it whole when it opens.
bool message_only(const QComboBox& combo, int entry)
{
    const QString name = combo.objectName();
    return (name.endsWith("30d") || name.endsWith("40d")) && entry == 1;
}

// The two-state sub-frames' column titles each stay in their column, clear of the rule between the
// columns (a title's label paints its ground and would cut the rule).
void check_titles_clear_of_rule(QWidget& frame, const std::string& where, std::vector<std::string>& faults)
{
    for (auto* sub : frame.findChildren<sub_frame*>()) {
        auto* state = dynamic_cast<Tfr_sekcja_42_stan*>(sub);
        if (!state)
            continue;
        auto* rule = platform::find_component_as<QWidget>(state, "Shape3");
        for (const char* name : {"Label1", "Label2"})
            if (auto* title = platform::find_component_as<QWidget>(state, name); title && rule &&
                                                                                 title->geometry().intersects(rule->geometry()))
                faults.push_back(where + ", " + state->objectName().toStdString() + ": " + name +
                                 " runs into the rule between the columns");
    }
}

}  // namespace

// Builds the inputs screen of the document that `make` gives in each language and checks it; `review_name`
// names its pictures. A real document comes with the values it is given, which go before it.
using document_maker = std::function<std::unique_ptr<sett>(std::unique_ptr<inputs_document>& values)>;
void check_every_language(const document_maker& make, const char* review_name)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_measurement_frames(registry);
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int number, const std::string& language) {
        no_main_window host;
        std::unique_ptr<TfrChild> window;
        std::unique_ptr<inputs_document> values;   // goes before the window's document
        window = std::make_unique<TfrChild>(host, make(values), registry);
        TfrChild& child = *window;
        child.show();
        run_event_loop();
        ASSERT_EQ(child.frames().size(), 2u);
        for (section_frame* frame : child.frames()) {
            const std::string where = language + ", " + frame->objectName().toStdString();
            text_fit::check_frame(*frame, where, faults);
            text_fit::check_caption_labels(*frame, where, faults, events_row_labels);
            text_fit::check_combo_texts(*frame, where, faults, message_only);
            text_fit::check_fields_apart(*frame, where, faults);
            check_titles_clear_of_rule(*frame, where, faults);
        }
        if (!review.isEmpty())
            child.client()->grab().save(QDir(review).filePath(QString("%1_%2.png").arg(review_name).arg(number)));
    });
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}

TEST(InputsFit, EveryTextOfTheInputsScreenFitsWithEveryItemShownInEveryLanguage)
{
    check_every_language(
        [](std::unique_ptr<inputs_document>&) -> std::unique_ptr<sett> {
            auto document = std::make_unique<recording_sett>();
            shown_inputs::fill(*document);
            return document;
        },
        "inputs");
}

TEST(InputsFit, EveryTextOfTheInputsScreenFitsOnTheRealModelInEveryLanguage)
{
    set_message_presenter([](const std::string&, int) { return true; });
    check_every_language(
        [](std::unique_ptr<inputs_document>& values) {
            values = std::make_unique<inputs_document>();
            std::unique_ptr<sett> document = values->make();
            values->fill_every_input();
            return document;
        },
        "inputs_real");
    set_message_presenter({});
}

TEST(InputsFit, EveryTextOfTheInputsScreenFitsWithItsInputsFreeInEveryLanguage)
{
    set_message_presenter([](const std::string&, int) { return true; });
    check_every_language(
        [](std::unique_ptr<inputs_document>& values) {
            values = std::make_unique<inputs_document>();
            return values->make();
        },
        "inputs_free");
    set_message_presenter({});
}
