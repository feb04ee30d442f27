// A frame written as data: registered by type, its texts by its section, placeholders in its names,
// a common part in a row table of its own, and the hooks for its own handlers and steps.
#include "shell/texts/ui_texts.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// A part that two frames share, written with the section placeholder.
const platform::layout_row common_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 400, 200, -1, "", ""},
    {K::label, "Label1", "", 0, 0, 0, 0, -1, "design", ""},
    {K::panel, "Panel1", "", 10, 30, 300, 100, -1, "", ""},
    {K::label, "el_ss000103e", "Panel1", 5, 5, 0, 0, -1, "A.", ""},
    {K::edit, "ee_ss000103e", "Panel1", 40, 5, 100, 21, 1, "", ""},
};
// Frame 22's own rows: on the shared panel, before the shared edit box in the tab order.
const platform::layout_row own_rows_22[] = {
    {K::edit, "ee_16000104e", "Panel1", 40, 40, 100, 21, 0, "", ""},
    {K::label, "Label2", "", 0, 0, 0, 0, -1, "design", ""},
    {K::shape, "Shape3", "", 5, 220, 400, 100, -1, "", ""},
};

class shared_part_frame : public section_frame {
public:
    static constexpr int section_number = 22;
    shared_part_frame(screen_window& child, sett& model)
        : section_frame(child, model, section_number, {common_rows, own_rows_22}, {})
    {
    }
};

// The same part on section 0x19 (25), whose texts stand under frame 26's form.
class borrowed_texts_frame : public section_frame {
public:
    static constexpr int section_number = 25;
    borrowed_texts_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {common_rows}, {}) {}
    std::string language_form() const override { return "Tfr_sekcja_26"; }
};

class FramePattern : public screen_fixture {
protected:
    template <class T = QWidget>
    T* control(int section, const char* name)
    {
        return platform::find_component_as<T>(frame(section), name);
    }
};

}  // namespace

TEST_F(FramePattern, RegistryFilesFramesAndDialogsByTheirClassesNumbers)
{
    register_test_frames(registry);
    EXPECT_EQ(registry.sections(), (std::vector<int>{22, 32, 33, 34}));
    EXPECT_EQ(registry.popup_ids(),
              (std::vector<int>{popup_configurator, popup_new_value, popup_formula, popup_new_user,
                                popup_user_password, popup_admin_password, popup_website_password}));
    doc.sections = {34, 22};
    open();
    ASSERT_EQ(child->frames().size(), 2u);
    EXPECT_NE(dynamic_cast<button_frame<34>*>(child->frames()[0]), nullptr);
    EXPECT_NE(dynamic_cast<every_control_frame*>(child->frames()[1]), nullptr);
    std::unique_ptr<dialog_frame> dialog(registry.make_dialog(popup_user_password, *child, doc));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->popup_id(), popup_user_password);
    EXPECT_EQ(registry.make_frame(23, *child, doc), nullptr);
    EXPECT_EQ(registry.make_dialog(popup_last + 1, *child, doc), nullptr);
}

TEST_F(FramePattern, ACommonPartTakesTheSectionOfEachFrameThatListsIt)
{
    registry.add<shared_part_frame>();
    registry.add<borrowed_texts_frame>();
    doc.sections = {22, 25};
    doc.item(0x16000103).edit_text = "22's";
    doc.item(0x19000103).edit_text = "25's";
    open();
    auto* shared_22 = control<platform::edit_box>(22, "ee_16000103e");
    auto* shared_25 = control<platform::edit_box>(25, "ee_19000103e");
    ASSERT_NE(shared_22, nullptr);
    ASSERT_NE(shared_25, nullptr);
    EXPECT_EQ(shared_22->text(), "22's");
    EXPECT_EQ(shared_25->text(), "25's");
    EXPECT_NE(control(22, "el_16000103e"), nullptr);
    // The own rows stand on the shared panel and come first in the tab order.
    auto* own = control<platform::edit_box>(22, "ee_16000104e");
    EXPECT_EQ(own->parentWidget(), control(22, "Panel1"));
    EXPECT_EQ(own->nextInFocusChain(), shared_22);
    // A renamed control is bound like a designed one.
    doc.take();
    shared_25->setText("7");
    frame(25)->ee_Exit(*shared_25);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 19000103 '7' 0 0"});
}

TEST_F(FramePattern, TextsComeFromTheFramesOwnFormUnlessItNamesAnother)
{
    set_current_language(language_german);
    registry.add<shared_part_frame>();
    registry.add<borrowed_texts_frame>();
    doc.sections = {22, 25};
    open();
    set_current_language(language_english);
    auto* title_22 = control<platform::label>(22, "Label1");
    EXPECT_EQ(title_22->caption(), QString::fromStdString(ui_text_block(language_german)[62]));
    EXPECT_EQ(title_22->x(), int(5 + (400 - title_22->width()) * 0.5));
    EXPECT_EQ(control<platform::label>(22, "Label2")->caption(), QString::fromStdString(ui_text_block(language_german)[63]));
    EXPECT_EQ(control<platform::label>(25, "Label1")->caption(), QString::fromStdString(ui_text_block(language_german)[68]));
}

namespace {

// A frame whose grid has a mouse handler of its own, attached by the hook.
class own_grid_frame : public every_control_frame {
public:
    using every_control_frame::every_control_frame;
    void attach_own_handlers() override
    {
        auto* grid = platform::find_component_as<platform::cell_grid>(this, "hh_16000106h");
        auto* edit = platform::find_component_as<platform::edit_box>(this, "ee_16000108e");
        standard_attached_first = bool(grid->on_mouse_down) && bool(edit->on_exit);
        refreshed_first = platform::find_component_as<platform::combo_box>(this, "dd_16000102d")->count() != 0;
        grid->on_mouse_down = [this](platform::cell_grid&, const platform::mouse_press&) { ++own_clicks; };
    }
    bool standard_attached_first = false;
    bool refreshed_first = true;
    int own_clicks = 0;
};

}  // namespace

TEST_F(FramePattern, OwnHandlersAreAttachedAfterTheStandardOnesAndBeforeTheFirstRefresh)
{
    registry.add<own_grid_frame>();
    doc.sections = {22};
    doc.item(0x16000102).options = {"a", "b"};
    open();
    auto* frame_22 = dynamic_cast<own_grid_frame*>(frame(22));
    ASSERT_NE(frame_22, nullptr);
    EXPECT_TRUE(frame_22->standard_attached_first);
    EXPECT_FALSE(frame_22->refreshed_first);
    EXPECT_EQ(control<platform::combo_box>(22, "dd_16000102d")->count(), 2);
    doc.take();
    auto* grid = control<platform::cell_grid>(22, "hh_16000106h");
    grid->on_mouse_down(*grid, {Qt::LeftButton, 5, 5});
    EXPECT_EQ(frame_22->own_clicks, 1);
    EXPECT_TRUE(doc.take_actions().empty());
}

namespace {

// Frames 39, 53 and 54 keep a set's group box without a caption: the refill after a member's click
// puts the model's caption back, and the frame's own step clears it before the frame reacts.
class captionless_set_frame : public every_control_frame {
public:
    using every_control_frame::every_control_frame;
    void after_dispatch(QWidget& used) override
    {
        steps.push_back("after_dispatch " + used.objectName().toStdString() + " '" +
                        static_cast<QGroupBox&>(used).title().toStdString() + "'");
        if (used.objectName() == "dd_16000109d")
            static_cast<QGroupBox&>(used).setTitle("");
    }
    void react_to_answer(int code) override
    {
        steps.push_back("react_to_answer " + std::to_string(code));
        every_control_frame::react_to_answer(code);
    }
    std::vector<std::string> steps;
};

}  // namespace

TEST_F(FramePattern, AFramesOwnStepRunsAfterTheStandardHandlerAndBeforeTheReaction)
{
    registry.add<captionless_set_frame>();
    doc.sections = {22};
    doc.item(0x16000109) = {.caption = "Mode", .options = {"a", "b", "c"}, .chosen = 0};
    open();
    auto* frame_22 = dynamic_cast<captionless_set_frame*>(frame(22));
    doc.replies = {answer_value_changed};
    control<platform::radio_button>(22, "dd_16000109d03")->click();
    EXPECT_EQ(frame_22->steps,
              (std::vector<std::string>{"after_dispatch dd_16000109d 'Mode'", "react_to_answer " +
                                                                                 std::to_string(answer_nothing)}));
    EXPECT_EQ(control<QGroupBox>(22, "dd_16000109d")->title(), "");
}
