// Frames 20 to 27 with the real settings model in the real document window.
#include <QMouseEvent>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/text_codes.h"
#include "model/sett_fields_inputs.h"
#include "screens/screen_frames.h"
#include "tests/screens/measurement/configured_systems.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

class SystemsRealModel : public screen_fixture {
protected:
    SystemsRealModel()
    {
        select_device_language(1);
        set_message_presenter([](const std::string&, int) { return true; });   // Yes to the wizard's question
        register_measurement_frames(registry);
        child = std::make_unique<TfrChild>(main, new_settings(settings_type_metric), registry);
    }
    ~SystemsRealModel() override { set_message_presenter({}); }

    sett& document() { return child->document(); }

    template <class T = QWidget>
    T* control(const char* name)
    {
        for (auto* frame : child->frames())
            if (auto* found = platform::find_component_as<T>(frame, name))
                return found;
        return nullptr;
    }

    // The sections of the frames on screen, in creation order.
    std::vector<int> screen()
    {
        std::vector<int> sections;
        for (auto* frame : child->frames())
            if (!frame->isHidden())
                sections.push_back(frame->section());
        return sections;
    }

    void finish_wizard_and_go_to_group(int group)
    {
        document().run_command(command_wizard_finish);
        document().run_command(go_to_group_command(group));
        child->rebuild_screen();
    }

    void enter(const char* edit, const char* text)
    {
        auto* box = control<platform::edit_box>(edit);
        ASSERT_NE(box, nullptr) << edit;
        box->setText(text);
        box->on_exit(*box);
    }
};

}  // namespace

TEST_F(SystemsRealModel, ANameTypedForAInTheWizardStandsInTheReport)
{
    EXPECT_EQ(screen(), std::vector<int>{20});
    enter("ee_14000103e", "BOILER 1");
    EXPECT_EQ(control<platform::edit_box>("ee_14000103e")->text(), "BOILER 1");
    document().run_command(command_wizard_next);
    child->rebuild_screen();
    EXPECT_EQ(screen(), std::vector<int>{22});
    EXPECT_NE(document().export_text().find("BOILER 1"), std::string::npos);
    EXPECT_TRUE(ui->message_log.empty());
}

TEST_F(SystemsRealModel, GroupTwoShowsTheCurrentSystemAndTheSelectorMovesToAnother)
{
    finish_wizard_and_go_to_group(2);
    // New settings configure no installation (code 14): the frame without settings of its own.
    ASSERT_EQ(screen().front(), 27);
    EXPECT_TRUE(control<platform::label>("lb_1B000000")->caption().endsWith("A "));
    EXPECT_EQ(child->client()->size(), QSize(1019, 610));
    auto* selector = control<platform::cell_grid>("hh_1B000002h");
    ASSERT_EQ(selector->col_count(), 3);
    EXPECT_EQ(selector->cell_color(0, 0), platform::colors::yellow);
    child->window()->show();
    run_event_loop();
    const QPoint b = selector->cell_rect(1, 0).center();
    QMouseEvent click(QEvent::MouseButtonPress, b, selector->viewport()->mapToGlobal(b), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(selector->viewport(), &click);
    run_event_loop();
    EXPECT_TRUE(control<platform::label>("lb_1B000000")->caption().endsWith("B "));
    EXPECT_EQ(control<platform::cell_grid>("hh_1B000002h")->cell_color(1, 0), platform::colors::yellow);
}

TEST_F(SystemsRealModel, TheVariantFollowsTheInstallationAndAReferenceConditionRefreshesTheProperties)
{
    ASSERT_GE(configured::configure(document(), item_id{20, 0, 1, 5}, configured::superheated_steam), 0);
    finish_wizard_and_go_to_group(2);
    ASSERT_EQ(screen().front(), 24);
    auto* enthalpy = control<platform::edit_box>("ee_18000013e");
    const QString before = enthalpy->text();
    enter("ee_18000010e", "2000");
    EXPECT_NE(enthalpy->text(), before);
    // Computed by the model: white and read-only.
    EXPECT_FALSE(enthalpy->isEnabled() && !enthalpy->isReadOnly());
    EXPECT_EQ(platform::background_of(enthalpy), platform::colors::window);

    configured::configure(document(), item_id{24, 0, 0, 5}, configured::gas_measured);
    child->rebuild_screen();
    EXPECT_EQ(screen().front(), 26);
}

// The steam saturation's alarm and control lists are named in the document's language, with the words
// the inputs' failure reactions use for theirs.
TEST_F(SystemsRealModel, TheSaturationListsAreNamedInEveryLanguageAsTheOtherAlarmAndControlLists)
{
    const std::pair<const char*, item_id> lists[] = {{"dl_18000009d", {42, 0, 1, input_field::failure_alarm}},
                                                     {"dl_1800000Ad", {42, 0, 1, input_field::failure_control}}};
    QStringList control_captions;
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        select_device_language(language);
        child = std::make_unique<TfrChild>(main, new_settings(settings_type_metric), registry);
        ASSERT_GE(configured::configure(document(), item_id{20, 0, 1, 5}, configured::superheated_steam), 0);
        finish_wizard_and_go_to_group(2);
        ASSERT_EQ(screen().front(), 24);
        for (const auto& [label, input_list] : lists) {
            std::uint8_t flags = 0;
            const QString expected = platform::from_model_text(document().query_item(input_list, flags));
            EXPECT_EQ(control<platform::label>(label)->caption(), expected) << label;
        }
        control_captions << control<platform::label>("dl_1800000Ad")->caption();
    }
    EXPECT_NE(control_captions[0], control_captions[1]);   // Polish is not English
    select_device_language(1);
}
