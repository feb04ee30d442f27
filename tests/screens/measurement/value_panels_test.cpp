// The value detail panels (frames 34 to 38) on the recording document: the order in which each panel asks
// for its items, where it stands, its input check boxes, the exchange of the auxiliary value's panels
// when its type changes, and the computed auxiliary value's formula memo.
#include <QAbstractButton>

#include "platform/components.h"
#include "screens/measurement/value_panels.h"
#include "tests/screens/measurement/display_screens_anchor.h"
#include "tests/screens/measurement/shown_values.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

using shown_values::item;

std::string hex_fields(int section, std::initializer_list<int> fields)
{
    std::string listed;
    for (int field : fields)
        listed += recording_sett::hex(item(section, field)) + " ";
    return listed;
}

class ValuePanels : public screen_fixture {
protected:
    ValuePanels()
    {
        registry.add<Tfr_sekcja_34>();
        registry.add<Tfr_sekcja_35>();
        registry.add<Tfr_sekcja_36>();
        registry.add<Tfr_sekcja_37>();
        registry.add<Tfr_sekcja_38>();
    }
    template <class T = QWidget>
    T* control(int section, const std::string& name)
    {
        return platform::find_component_as<T>(frame(section), QString::fromStdString(name));
    }
    // Member m (1 to 12) of a panel's input check boxes.
    QAbstractButton* input(int section, int m)
    {
        return control<QAbstractButton>(section, "dd_" + names_hex(section) + "000007d" + (m < 10 ? "0" : "") +
                                                     std::to_string(m));
    }
    static std::string names_hex(int section) { return recording_sett::hex(item(section, 0)).substr(0, 2); }
};

}  // namespace

TEST_F(ValuePanels, EachPanelAsksForItsItemsInItsOrderAtFrame33sPlace)
{
    const struct {
        int section;
        std::initializer_list<int> fields;
    } cases[] = {
        {34, {0x03, 0x05, 0x07}},
        {35, {0x03, 0x05}},
        {36, {0x03, 0x05, 0x0C}},
        {37, {0x04, 0x03, 0x06, 0x08, 0x05, 0x07}},
        {38, {0x04, 0x03, 0x06, 0x08, 0x05, 0x09, 0x0A, 0x0B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        owned_doc = std::make_unique<recording_sett>();
        recording_sett& document = *owned_doc;
        shown_values::fill(document, c.section);
        open();
        std::string asked;
        for (const std::string& id : document.take_queries())
            asked += id + " ";
        EXPECT_EQ(asked, hex_fields(c.section, c.fields));
        // Without frame 33 the panel stands where frame 33 would.
        EXPECT_EQ(frame(c.section)->geometry(), QRect(0, 0, 285, 243));
        child.reset();
    }
}

TEST_F(ValuePanels, APanelLiesOverFrame33AtItsPlace)
{
    registry.add<display_screens_anchor>();
    shown_values::fill(doc, 35);
    doc.sections = {33, 35};
    open();
    ASSERT_NE(frame(35), nullptr);
    EXPECT_EQ(frame(35)->pos(), QPoint(display_screens_anchor::left, display_screens_anchor::top));
    const QObjectList& stacked = child->client()->children();
    EXPECT_GT(stacked.indexOf(frame(35)), stacked.indexOf(frame(33)));
}

TEST_F(ValuePanels, TheInputBoxesFollowTheModelAndOfferOnlyWhatItAllows)
{
    for (int section : {34, 37}) {
        SCOPED_TRACE(section);
        owned_doc = std::make_unique<recording_sett>();
        recording_sett& document = *owned_doc;
        shown_values::fill(document, section);
        open();
        // Input 2 is the value's; every fourth input is refused and cannot be clicked.
        EXPECT_EQ(input(section, 1)->text(), "IN1");
        EXPECT_EQ(input(section, 12)->text(), "12");
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(input(section, m)->isChecked(), m == 2) << m;
            EXPECT_EQ(input(section, m)->isEnabled(), m % 4 != 0) << m;
        }
        document.take();
        input(section, 4)->click();
        EXPECT_TRUE(document.take_actions().empty());

        // Another input: the model moves the value there; the boxes follow it after the answer.
        document.on_call = [&](const std::string&) { document.item(item(section, 7)).chosen = 2; };
        document.replies = {answer_value_changed};
        input(section, 3)->click();
        EXPECT_EQ(document.take_actions(),
                  std::vector<std::string>{"choose_option " + recording_sett::hex(item(section, 7)) + " 2"});
        EXPECT_TRUE(input(section, 3)->isChecked());
        EXPECT_FALSE(input(section, 2)->isChecked());
        // The same input again: the model takes the value off it, and no box stays checked.
        document.on_call = [&](const std::string&) { document.item(item(section, 7)).chosen = 255; };
        document.replies = {answer_value_changed};
        input(section, 3)->click();
        for (int m = 1; m <= 12; ++m)
            EXPECT_FALSE(input(section, m)->isChecked()) << m;
        child.reset();
    }
}

TEST_F(ValuePanels, ATypeChangeBetweenMeasuredAndComputedExchangesTheAuxiliaryPanels)
{
    shown_values::fill(doc, 37);
    shown_values::fill(doc, 38);
    doc.sections = {37};
    open();
    auto choose_type = [&](int section, int type, int next) {
        doc.on_call = [this, next](const std::string&) { doc.sections = {std::uint8_t(next)}; };
        doc.replies = {answer_structure};
        auto* list = control<platform::combo_box>(section, "dd_" + names_hex(section) + "000008d");
        ASSERT_NE(list, nullptr);
        list->choose(type);
        run_event_loop();
    };
    // The panel whose list was used only hides: it goes at the next rebuild.
    choose_type(37, 3, 38);
    ASSERT_NE(frame(38), nullptr);
    EXPECT_FALSE(frame(38)->isHidden());
    EXPECT_TRUE(frame(37)->isHidden());
    EXPECT_EQ(frame(38)->pos(), QPoint(0, 0));
    choose_type(38, 0, 37);
    ASSERT_NE(frame(37), nullptr);
    EXPECT_FALSE(frame(37)->isHidden());
    EXPECT_TRUE(frame(38)->isHidden());
    EXPECT_EQ(child->frames().size(), 2u);
}

TEST_F(ValuePanels, TheFormulaMemoSendsItsFormulaOnEnterWithoutANewLine)
{
    shown_values::fill(doc, 38);
    open();
    auto* memo = control<platform::memo>(38, "ee_2600000Ae");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(), "(A.Tc-B.Tc)*1.05+3.5");
    EXPECT_TRUE(memo->isEnabled());

    // Enter sends the whole formula and breaks no line; an answer of 1 shows the model's text again.
    doc.take();
    doc.replies = {answer_value_changed};
    memo->setFocus();
    memo->setPlainText("A.Tc*2");
    int enter = 13;
    memo->on_key_press(*memo, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 2600000A 'A.Tc*2' 0 0"});
    EXPECT_EQ(memo->text(), "(A.Tc-B.Tc)*1.05+3.5");
    // Leaving it sends it as well.
    memo->setPlainText("3");
    platform::fire(memo->on_exit, *memo);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 2600000A '3' 0 0"});

    // Not editable: shown but disabled.
    doc.item(item(38, 10)).flags = item_shown | item_enabled;
    frame(38)->refresh_frame();
    EXPECT_FALSE(memo->isEnabled());
}
