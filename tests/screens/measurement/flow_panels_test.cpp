// The flow panels on the real model: which panel stands at the upper and the lower place, the type
// exchanging an element panel for a maker's flowmeter panel, the link of each panel, the code edits,
// and the formula panel's memo.
#include "model/applications/par_zwezka.h"
#include "model/params/par_opcja.h"
#include "model/values/par_form.h"
#include "screens/measurement/flow_panels.h"
#include "tests/screens/real_document.h"
#include "tests/shell/support/test_frames.h"

namespace {

// Two flows measured with differential pressure devices.
const std::vector<std::uint8_t> two_elements = {3, 0, 0, 2, 2, 0};

struct FlowPanels : real_screen {
    // Application A with a TERVIN at point 1 and an orifice at point 2.
    void configure_two_elements()
    {
        ASSERT_EQ(configure_application(*document, 0, two_elements), answer_popup_rebuild);
        current_document = &static_cast<sett_qr7&>(*document);
        static_cast<Par_UklP*>(current_document->groups.applications[0])->flow_element(1)->type_option()->value = 2;
    }
};

QPoint place_of(section_frame* frame) { return frame ? frame->pos() : QPoint(-1, -1); }

}  // namespace

TEST_F(FlowPanels, TheTypeDecidesWhichPanelStandsAtEachPlace)
{
    configure_two_elements();
    show_group(group_application);
    ASSERT_NE(frame(45), nullptr);
    ASSERT_NE(frame(30), nullptr);
    EXPECT_EQ(place_of(frame(45)), QPoint(346, 20));
    EXPECT_EQ(place_of(frame(30)), QPoint(346, 279));
    EXPECT_EQ(frame(45)->size(), QSize(306, 247));

    // The orifice at the upper place replaces panel 45 by panel 28 (the panel whose list was used only
    // hides: it goes at the next rebuild); the TERVIN again brings 45 back.
    auto* type = control<platform::combo_box>(45, "dd_2D000004d");
    ASSERT_NE(type, nullptr);
    type->set_item_index(2);
    frame(45)->dd_Change(*type);
    run_event_loop();
    EXPECT_TRUE(frame(45)->isHidden());
    ASSERT_NE(frame(28), nullptr);
    EXPECT_FALSE(frame(28)->isHidden());
    EXPECT_EQ(place_of(frame(28)), QPoint(346, 20));
    EXPECT_EQ(control<platform::combo_box>(28, "dd_1C000004d")->currentText(), "Orifice, flange taps");
    auto* back = control<platform::combo_box>(28, "dd_1C000004d");
    back->set_item_index(0);
    frame(28)->dd_Change(*back);
    run_event_loop();
    ASSERT_NE(frame(45), nullptr);
    EXPECT_FALSE(frame(45)->isHidden());
    EXPECT_TRUE(frame(28)->isHidden());
}

TEST_F(FlowPanels, EachPanelShowsItsElementAndKeepsItsEntries)
{
    configure_two_elements();
    show_group(group_application);
    auto* lower_type = control<platform::combo_box>(30, "dd_1E000004d");
    ASSERT_NE(lower_type, nullptr);
    EXPECT_EQ(lower_type->count(), 12);

    // The link names the flow's differential pressure; it is never active, and a click changes nothing.
    for (int section : {45, 30}) {
        SCOPED_TRACE(section);
        const std::string name = std::string("bb_") + (section == 45 ? "2D" : "1E") + "000003b";
        auto* link = control<platform::label>(section, name.c_str());
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->caption().startsWith("Diff pres device for"));
        EXPECT_FALSE(link->on_mouse_move);
        const auto actions = model().is_modified();
        frame(section)->bb_MouseDown(*link, platform::mouse_press{});
        EXPECT_EQ(model().is_modified(), actions);
    }

    // An entry that the element refuses comes back as it was, with the device's message.
    auto* pipe = control<platform::edit_box>(30, "ee_1E00000Be");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->text(), "200.00");
    ui->answer_message(platform::modal_ok);
    pipe->setText("5000");
    frame(30)->ee_Exit(*pipe);
    EXPECT_EQ(pipe->text(), "200.00");
    // A diameter that leaves beta outside its range moves the other one (the frame is refilled).
    pipe->setText("100");
    frame(30)->ee_Exit(*pipe);
    EXPECT_EQ(control<platform::edit_box>(30, "ee_1E000009e")->text(), "75.00");

    // The codes of a maker's flowmeter take at most six characters.
    for (const char* name : {"ee_2D00000Fe", "ee_2D000013e"}) {
        auto* code = control<platform::edit_box>(45, name);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->maxLength(), 6);
        EXPECT_EQ(code->text(), "000000");
    }
    auto* code = control<platform::edit_box>(45, "ee_2D00000Fe");
    code->setText("123456");
    frame(45)->ee_Exit(*code);
    EXPECT_EQ(control<platform::label>(45, "el_2D00000Fe")->caption(), "V");
    EXPECT_EQ(code->text(), "123456");
}

// The formula panel on a document whose formula item the test describes.
TEST_F(FlowPanels, FormulaPanelShowsItsFormulaAndSendsIt)
{
    register_screen_frames(registry);
    doc.sections = {29};
    fake_item& formula = doc.item(0x1D000004);
    formula.caption = "Formula for A.qm";
    formula.edit_text = "B.qm+C.qm";
    fake_item& change = doc.item(0x1D000005);
    change.caption = "CHANGE THE FORMULA";
    open();
    auto* memo = platform::find_component_as<platform::memo>(frame(29), "ee_1D000004e");
    auto* label = platform::find_component_as<platform::label>(frame(29), "el_1D000004e");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(), "B.qm+C.qm");
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_EQ(label->caption(), "Formula for A.qm");
    EXPECT_EQ(place_of(frame(29)), QPoint(346, 20));

    // Enter sends the formula and takes no new line; an answer of 1 fills the memo again.
    doc.take();
    doc.replies = {answer_value_changed};
    memo->setFocus();
    memo->setPlainText("B.qm");
    int enter = 13;
    memo->on_key_press(*memo, enter);
    EXPECT_EQ(enter, 0);
    const auto actions = doc.take_actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], "set_item_text 1D000004 'B.qm' 0 0");
    EXPECT_EQ(memo->text(), "B.qm+C.qm");

    // Not editable: shown but disabled; hidden: the memo and its label go.
    formula.flags = item_shown | item_enabled;
    frame(29)->refresh_frame();
    EXPECT_FALSE(memo->isEnabled());
    formula.flags = 0;
    frame(29)->refresh_frame();
    EXPECT_TRUE(memo->isHidden());
    EXPECT_TRUE(label->isHidden());
}

// Both formula panels on the real model: steam and its condensate apart, each flow computed by a formula.
// A formula typed into a panel's memo and sent with Enter is the application's formula of that flow.
TEST_F(FlowPanels, EachFormulaPanelCommitsItsFlowsFormula)
{
    struct panel_case {
        int section;
        const char* memo;
        int point;
        const char* formula;
    };
    // Each on settings of its own: either formula reads the other flow.
    for (const panel_case& c : {panel_case{29, "ee_1D000004e", 0, "A.qmW*2"}, panel_case{31, "ee_1F000004e", 1, "A.qmD/2"}}) {
        SCOPED_TRACE(c.section);
        document = new_settings(settings_type_metric);
        ASSERT_EQ(configure_application(*document, 0, {6, 0, 3, 3, 0}), answer_popup_rebuild);
        show_group(group_application);
        auto* memo = control<platform::memo>(c.section, c.memo);
        ASSERT_NE(memo, nullptr);
        ASSERT_TRUE(memo->isEnabled());
        memo->setFocus();
        memo->setPlainText(c.formula);
        int enter = 13;
        memo->on_key_press(*memo, enter);
        run_event_loop();
        current_document = &static_cast<sett_qr7&>(model());
        EXPECT_EQ(static_cast<Par_UklP*>(current_document->groups.applications[0])->flow_formula(c.point)->text(),
                  c.formula);
        EXPECT_TRUE(model().is_modified());
        // The panel of the rebuilt screen shows it.
        ASSERT_NE(control<platform::memo>(c.section, c.memo), nullptr);
        EXPECT_EQ(control<platform::memo>(c.section, c.memo)->text(), c.formula);
    }
}
