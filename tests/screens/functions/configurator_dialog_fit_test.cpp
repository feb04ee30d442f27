// The configurator's dialog at questions of 2, 3, 6, 9 and 18 answers, the longest answers wrapped, in each
// of the six languages with the designed fonts: the group has its designed height (28 pixels an answer
// below ten answers, else 252 in two columns), and every answer stands inside the group's frame, below
// its title and with air to the next answer, with all its lines. With K316_REVIEW_DIR set, each dialog is written
// there as configurator_<question>_<language>.png.
#include <QDir>

#include "model/document/sett_qr7.h"
#include "platform/designed_fonts.h"
#include "screens/functions/tfr_sekcja_57.h"
#include "tests/screens/real_document.h"
#include "tests/screens/text_fit.h"

namespace {

constexpr item_id question_item{popup_configurator, 0, 0, 3};
constexpr item_id next_item{popup_configurator, 0, 0, 6};

// The configurator of application A opened on new settings with `user_media` media, `first` chosen at
// the first question (-1: left there) and then, at each further question, the answer of `picks` chosen
// before NEXT.
std::unique_ptr<sett> at_question(int first, const std::vector<int>& picks, int user_media)
{
    auto document = new_settings(settings_type_metric);
    add_user_media(*document, user_media);
    auto& doc = static_cast<sett_qr7&>(*document);
    doc.wizard = 1;
    doc.place_at(position{0, 0, 0});
    document->get_screen_sections();
    std::uint8_t flags = 0;
    const item_id installation{20, 0, 1, 5};
    document->query_item(installation, flags);
    EXPECT_EQ(document->press_item(installation), popup_configurator);
    if (first < 0) return document;
    document->choose_option(question_item, static_cast<std::uint8_t>(first));
    EXPECT_EQ(document->press_item(next_item), answer_items_changed);
    for (int pick : picks) {
        document->query_item(question_item, flags);
        document->choose_option(question_item, static_cast<std::uint8_t>(pick));
        EXPECT_EQ(document->press_item(next_item), answer_items_changed);
    }
    return document;
}

}  // namespace

TEST(ConfiguratorDialogFit, EveryAnswerReadsClearOfTheNextInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    set_message_presenter([](const std::string&, int) { return true; });
    struct question_case { const char* name; int first; std::vector<int> picks; int user_media; int answers; };
    const question_case questions[] = {
        {"medium", 1, {}, 0, 2},                   // a liquid: water or a medium from a file
        {"condensate", 5, {0, 0}, 0, 2},           // steam and condensate: the long second answer
        {"steam_state", 4, {}, 0, 3},              // superheated or saturated, three long answers
        {"heat_flowrate", 2, {0, 0}, 0, 6},        // the flow of a heat meter: supply or return
        {"installation", -1, {}, 0, 9},             // the first question
        {"many_media", 1, {}, 16, 18},             // water, sixteen user media and the import entry
    };
    frame_registry registry;
    registry.add<Tfr_sekcja_57>();
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int number, const std::string& language) {
        for (const question_case& q : questions) {
            SCOPED_TRACE(q.name);
            no_main_window host;
            TfrChild child(host, at_question(q.first, q.picks, q.user_media), registry);
            std::unique_ptr<dialog_frame> dialog(registry.make_dialog(popup_configurator, child, child.document()));
            dialog->show();
            run_event_loop();
            const std::string where = language + ", " + q.name;
            auto& group = *platform::find_component_as<platform::radio_group>(dialog.get(), "dd_39000003d");
            ASSERT_EQ(group.items().size(), q.answers) << where;
            EXPECT_EQ(group.height(), q.answers < 10 ? 28 * q.answers : 252) << where;
            text_fit::check_frame(*dialog, where, faults);
            // The answers start below the title's line and end above the frame's bottom line.
            const QRect inside = group.contentsRect();
            for (int i = 0; i < q.answers; ++i) {
                const QRect answer = group.item_button(i)->geometry();
                const std::string which = where + ", answer " + std::to_string(i + 1);
                if (answer.height() < group.item_button(i)->sizeHint().height())
                    faults.push_back(which + " is " + std::to_string(answer.height()) + " pixels high for " +
                                     std::to_string(group.item_button(i)->sizeHint().height()));
                if (answer.top() < inside.top() || answer.bottom() > inside.bottom())
                    faults.push_back(which + " runs out of the group's frame");
                // Two pixels of air at least between an answer's text and the next one's.
                const auto* above = i > 0 ? group.item_button(i - 1) : nullptr;
                if (above && above->x() == answer.x() && answer.top() - (above->y() + above->sizeHint().height()) < 2)
                    faults.push_back(which + " touches the answer above");
            }
            if (!review.isEmpty())
                dialog->grab().save(QDir(review).filePath(QString("configurator_%1_%2.png").arg(q.name).arg(number)));
        }
    });
    set_message_presenter({});
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}
