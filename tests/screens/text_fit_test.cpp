// Every registered frame and dialog, built with the designed fonts in each of the six languages on new
// metric and imperial settings, in the wizard and in the editor, shows every text inside its control:
// a check box, radio button, button or group box title no wider than its control, a label not past
// its frame's right edge.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <numeric>

#include "platform/components.h"
#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "shell/texts/ui_texts.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

const char* const language_names[] = {"Polish", "English", "French", "German", "Spanish", "Portuguese"};

// Room a button's bevel and a group box's title indent take beside their text.
constexpr int button_margin = 8;
constexpr int group_title_margin = 16;

// The text a control needs and the width it has, or nothing to check.
struct need {
    int text = 0;
    int room = 0;
    const char* what = nullptr;
};

need needed_width(QWidget& control, const QWidget& frame)
{
    if (auto* box = qobject_cast<QCheckBox*>(&control); box && !box->text().isEmpty())
        return {box->sizeHint().width(), box->width(), "check box"};
    if (auto* radio = qobject_cast<QRadioButton*>(&control); radio && !radio->text().isEmpty())
        return {radio->sizeHint().width(), radio->width(), "radio button"};
    if (auto* button = qobject_cast<QPushButton*>(&control); button && !button->text().isEmpty())
        return {button->fontMetrics().horizontalAdvance(button->text()) + button_margin, button->width(), "button"};
    if (auto* group = qobject_cast<QGroupBox*>(&control); group && !group->title().isEmpty())
        return {group->fontMetrics().horizontalAdvance(group->title()) + group_title_margin, group->width(),
                "group box title"};
    if (auto* label = qobject_cast<QLabel*>(&control); label && !label->text().isEmpty()) {
        const int right = label->mapTo(&frame, QPoint(label->width(), 0)).x();
        return {right, frame.width(), "label's right edge"};
    }
    return {};
}

// The texts of `frame` that do not fit, each naming where.
void check_frame(QWidget& frame, const std::string& where, std::vector<std::string>& faults)
{
    for (QObject* component : platform::owned_components(&frame)) {
        auto* control = qobject_cast<QWidget*>(component);
        if (!control || !control->isVisibleTo(&frame))
            continue;
        const need n = needed_width(*control, frame);
        if (n.what && n.text > n.room)
            faults.push_back(where + ": " + control->objectName().toStdString() + ": the " + n.what + " needs " +
                             std::to_string(n.text) + " pixels, the control has " + std::to_string(n.room));
    }
}

}  // namespace

TEST(TextFit, EveryTextOfEveryFrameFitsItsControlInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_screen_frames(registry);
    std::vector<std::string> faults;
    for (int language = 0; language < 6; ++language) {
        set_current_language(language);
        select_device_language(language);
        for (const frame_lint::document_kind& kind : frame_lint::document_kinds) {
            no_main_window host;
            frame_registry none;
            TfrChild child(host, frame_lint::new_document(kind.type, kind.editor), none);
            set_message_presenter([](const std::string&, int) { return false; });
            const std::string where = std::string(language_names[language]) + ", " + kind.what;
            for (int section : registry.sections()) {
                std::unique_ptr<section_frame> frame(registry.make_frame(section, child, child.document()));
                check_frame(*frame, where + ", " + frame->objectName().toStdString(), faults);
            }
            for (int id : registry.popup_ids()) {
                std::unique_ptr<dialog_frame> dialog(registry.make_dialog(id, child, child.document()));
                check_frame(*dialog, where + ", dialog " + std::to_string(id), faults);
            }
            set_message_presenter({});
        }
    }
    set_current_language(1);
    select_device_language(1);
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n"
                                << std::accumulate(faults.begin(), faults.end(), std::string(),
                                                   [](std::string all, const std::string& f) { return all + f + "\n"; });
}
