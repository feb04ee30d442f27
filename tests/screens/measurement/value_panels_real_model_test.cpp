// The value detail panels on the real model: the typical settings' measured pressure with its tag and
// input, a temperature joining another application's temperature on one input (and taking its unit),
// and the distance to saturation with its fixed explanation.
#include <QAbstractButton>

#include "platform/components.h"
#include "model/document/sett_qr7.h"
#include "platform/file_io.h"
#include "screens/screen_frames.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/screens/measurement/typical_values.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t input_field = item_id{34, 0, 0, 7};
constexpr std::uint32_t unit_field = item_id{34, 0, 0, 5};

struct ValuePanelsRealModel : screen_fixture {
    ValuePanelsRealModel()
    {
        select_device_language(1);
        register_measurement_frames(registry);
    }

    void show(std::unique_ptr<sett> document)
    {
        ASSERT_NE(document, nullptr);
        child = std::make_unique<TfrChild>(main, std::move(document), registry);
    }
    std::unique_ptr<sett> typical_at(std::uint8_t value)
    {
        byte_list bytes;
        std::string error;
        if (!platform::read_whole_file(std::string(K316_SOURCE_DIR) + "/" + typical_values::file(0), bytes, error))
            return nullptr;
        return typical_values::at_value(bytes, value);
    }
    template <class T = QWidget>
    T* control(int section, const std::string& name)
    {
        return platform::find_component_as<T>(frame(section), QString::fromStdString(name));
    }
    // Member m (1 to 12) of panel 34's input boxes.
    QAbstractButton* input(int m)
    {
        return control<QAbstractButton>(34, std::string("dd_22000007d") + (m < 10 ? "0" : "") + std::to_string(m));
    }
    std::vector<int> checked_inputs()
    {
        std::vector<int> checked;
        for (int m = 1; m <= 12; ++m)
            if (input(m)->isChecked())
                checked.push_back(m);
        return checked;
    }
};

}  // namespace

TEST_F(ValuePanelsRealModel, AMeasuredPressureTakesItsTagAndMovesBetweenTheInputsItMayUse)
{
    show(typical_at(typical_values::pressure));
    ASSERT_NE(frame(34), nullptr);
    EXPECT_EQ(control<QGroupBox>(34, "dd_22000007d")->title(), "Assign to input");
    EXPECT_EQ(input(1)->text(), "IN1");
    EXPECT_EQ(checked_inputs(), std::vector<int>{1});
    // The flow's differential pressure has IN2 and the temperature IN7; the thermometer inputs 7 to 9
    // take no pressure.
    for (int m : {2, 7, 8, 9})
        EXPECT_FALSE(input(m)->isEnabled()) << m;
    for (int m : {1, 3, 6, 10})
        EXPECT_TRUE(input(m)->isEnabled()) << m;

    auto* tag = control<platform::edit_box>(34, "ee_22000003e");
    tag->setText("Header");
    frame(34)->ee_Exit(*tag);
    EXPECT_EQ(tag->text(), "Header");
    std::vector<std::string> messages;
    set_message_presenter([&](const std::string& text, int) {
        messages.push_back(text);
        return true;
    });
    tag->setText("A tag of twenty-six chars.");
    frame(34)->ee_Exit(*tag);
    set_message_presenter({});
    EXPECT_EQ(messages, std::vector<std::string>{"The tag cannot exceed 25 characters."});
    EXPECT_EQ(tag->text(), "Header");

    input(3)->click();
    EXPECT_EQ(checked_inputs(), std::vector<int>{3});
    input(3)->click();
    EXPECT_TRUE(checked_inputs().empty());
    EXPECT_TRUE(input(1)->isEnabled());
}

// Values on one input share a unit: a temperature joining another application's on its input takes that
// unit, and the panel shows it at once.
TEST_F(ValuePanelsRealModel, ATemperatureJoiningAnotherOnItsInputShowsTheUnitItTakes)
{
    set_message_presenter([](const std::string&, int) { return true; });
    inputs_document values;
    std::unique_ptr<sett> document = values.make();
    auto& d = static_cast<sett_qr7&>(*document);
    d.go_to_position(group_value, 0, measuring::a_temperature);
    ASSERT_EQ(document->choose_option(input_field, 6), answer_value_changed);   // IN7
    std::uint8_t flags = 0;
    document->query_item(unit_field, flags);
    std::uint8_t chosen = 0;
    const string_list units = document->get_option_list(chosen);
    const auto kelvin = std::find(units.begin(), units.end(), "K");
    ASSERT_NE(kelvin, units.end());
    document->choose_option(unit_field, std::uint8_t(kelvin - units.begin()));
    d.go_to_position(group_value, 1, measuring::b_temperature);
    show(std::move(document));

    auto* unit = control<platform::combo_box>(34, "dd_22000005d");
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->currentText(), "K");
    input(7)->click();
    EXPECT_EQ(checked_inputs(), std::vector<int>{7});
    EXPECT_EQ(unit->currentText(), "K");
    child.reset();
    set_message_presenter({});
}

TEST_F(ValuePanelsRealModel, TheDistanceToSaturationShowsItsCaptionAndTheFixedExplanation)
{
    show(typical_at(typical_values::saturation_distance));
    ASSERT_NE(frame(36), nullptr);
    EXPECT_EQ(frame(34), nullptr);
    EXPECT_EQ(frame(35), nullptr);
    EXPECT_EQ(control<platform::label>(36, "aa_24000003a")->caption(), "A.");
    EXPECT_EQ(control<platform::memo>(36, "aa_2400000Ca")->text().toStdString(),
              "This is a special value for which only thresholds may be used in order to detect steam approaching "
              "the saturation point.");
    EXPECT_EQ(control<platform::label>(36, "dl_24000005d")->caption(), "Unit");
    // The one unit it has, shown in its list.
    auto* unit = control<platform::combo_box>(36, "dd_24000005d");
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->isHidden());
    ASSERT_EQ(unit->count(), 1);
    EXPECT_EQ(unit->currentText(), "K");
}

// New settings in the editor, back at a value that no installation gives yet (as the history returns to
// one after its application was taken away): the value still reads as its application's, and the
// totalisers' row labels grey out with the lists they stand for.
TEST_F(ValuePanelsRealModel, AValueNoInstallationGivesReadsAsItsApplicationsWithItsRowsGreyed)
{
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    auto& doc = static_cast<sett_qr7&>(*document);
    doc.start_editor();
    current_document = &doc;
    doc.go_to_position(3, 0, keep_position);
    show(std::move(document));
    ASSERT_NE(frame(35), nullptr);
    ASSERT_NE(frame(40), nullptr);
    auto* tag = control<platform::label>(35, "el_23000003e");
    EXPECT_EQ(tag->caption(), "A.P");
    EXPECT_FALSE(control(35, "ee_23000003e")->isEnabled());
    for (const char* label : {"dl_28000103d", "dl_28000105d", "dl_28000106d", "cl_28000107c", "Label1"}) {
        ASSERT_NE(control(40, label), nullptr) << label;
        EXPECT_FALSE(control(40, label)->isEnabled()) << label;
    }
    EXPECT_FALSE(control(40, "dd_28000103d")->isEnabled());
}
