// Screen group 4 with every item shown (the recording document filled as the model will fill it), and on
// the real model with every input in use and the inputs in every mode, built with the designed fonts in
// each of the six languages: every text fits its control and no caption label runs under the control it
// names. With K316_REVIEW_DIR set, each language's screen is also written there as inputs_<language>.png
// and inputs_real_<language>.png for review.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <functional>

#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "shell/frames/component_names.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/screens/measurement/shown_inputs.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// A shown caption label ("dl_", "el_", "cl_", and frame 42's row labels of the events) must end left of
// its control when the control stands to its right on the same line.
void check_caption_labels(QWidget& holder, const std::string& where, std::vector<std::string>& faults)
{
    auto control_of = [&](const std::string& label) -> QWidget* {
        const std::string control = label == "Lpr_zd"    ? "cc_2A000122c"
                                    : label == "Lrtd_zd" ? "cc_2A000722c"
                                    : label.size() == 12 && label[1] == 'l' ? names::companion(label, label[0])
                                                                           : std::string();
        return control.empty() ? nullptr
                               : platform::find_component_as<QWidget>(&holder, QString::fromStdString(control));
    };
    for (QObject* component : platform::owned_components(&holder)) {
        auto* widget = qobject_cast<QWidget*>(component);
        if (!widget || !widget->isVisibleTo(&holder))
            continue;
        if (qobject_cast<sub_frame*>(widget)) {
            check_caption_labels(*widget, where + ", " + widget->objectName().toStdString(), faults);
            continue;
        }
        const std::string name = widget->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || label->text().isEmpty())
            continue;
        QWidget* control = control_of(name);
        if (!control || control->x() <= label->x() || control->y() > label->y() + label->height() ||
            control->y() + control->height() < label->y())
            continue;
        if (label->x() + label->width() > control->x())
            faults.push_back(where + ": " + name + " ends at " + std::to_string(label->x() + label->width()) +
                             ", its control starts at " + std::to_string(control->x()));
    }
}

// The chosen entry of a shown combo box must fit the box's text field. The two-state sub-frame's alarm
// lists cannot show "Message only" whole in any language: its two columns share 224 pixels with the row
// labels. The list shows it whole when it opens.
void check_combo_texts(QWidget& holder, const std::string& where, std::vector<std::string>& faults)
{
    text_fit::check_combo_texts(holder, where, faults, [](const QComboBox& combo) {
        const QString name = combo.objectName();
        return (name.endsWith("30d") || name.endsWith("40d")) && combo.currentIndex() == 1;
    });
}

// Shown edit boxes and lists never overlap: where two stand at one place (an input's unit as a list or
// as a text) the model shows one of them.
void check_fields_apart(QWidget& holder, const std::string& where, std::vector<std::string>& faults)
{
    text_fit::check_overlaps(holder, where, faults, [](QWidget& control) {
        return qobject_cast<QComboBox*>(&control) || qobject_cast<QLineEdit*>(&control);
    });
    for (QObject* component : platform::owned_components(&holder))
        if (auto* inner = qobject_cast<sub_frame*>(component); inner && inner->isVisibleTo(&holder))
            check_fields_apart(*inner, where + ", " + inner->objectName().toStdString(), faults);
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
        ASSERT_EQ(child.frames.size(), 2u);
        for (section_frame* frame : child.frames) {
            const std::string where = language + ", " + frame->objectName().toStdString();
            text_fit::check_frame(*frame, where, faults);
            check_caption_labels(*frame, where, faults);
            check_combo_texts(*frame, where, faults);
            check_fields_apart(*frame, where, faults);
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
