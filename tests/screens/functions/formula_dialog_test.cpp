// The formula dialog on the real model: opened from a formula owner's button, its memo and keys filled
// from the pop-up, keys inserting at the memo's cursor, an error selecting its characters, OK closing it
// once the formula compiles, and the closing code it leaves for the frame beneath.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTimer>

#include "platform/cell_grid.h"
#include "screens/functions/tfr_sekcja_59.h"
#include "tests/model/values/flow_formula_fixture.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

using K = platform::component_kind;

// The formula panel's button of flow 1, as the flow formula frame holds it.
const platform::layout_row button_rows_29[] = {
    {K::button, "gg_1D000005g", "", 53, 167, 200, 25, 0, "", ""},
};

class formula_button_frame : public section_frame {
public:
    static constexpr int section_number = 29;
    formula_button_frame(screen_window& child, sett& model)
        : section_frame(child, model, section_number, {button_rows_29}, {.left = 346, .top = 20})
    {
    }
    void react_to_answer(int code) override
    {
        reactions.push_back(code);
        section_frame::react_to_answer(code);
    }
    std::vector<int> reactions;
};

// A click on a cell as the window system delivers it: the grid takes the focus first.
void click_cell(platform::cell_grid& grid, int column, int row)
{
    grid.setFocus(Qt::MouseFocusReason);
    const QPoint at = grid.cell_rect(column, row).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &press);
}

class FormulaDialog : public ::testing::Test {
protected:
    FormulaDialog()
    {
        registry.add<Tfr_sekcja_59>();
        registry.add<formula_button_frame>();
        child = std::make_unique<TfrChild>(main, std::move(formulas.owner), registry);
        child->show();
        QApplication::setActiveWindow(child.get());
    }
    ~FormulaDialog() override
    {
        child.reset();
        platform::process_messages();
    }

    template <class T>
    static T* control(QWidget* dialog, const char* name)
    {
        return platform::find_component_as<T>(dialog, name);
    }

    QApplication& app = test_application();
    platform::scripted_services::installation ui;
    flow_formula_document formulas;
    sett_qr7& doc = formulas.doc;
    stand_in_main main;
    frame_registry registry;
    std::unique_ptr<TfrChild> child;
};

TEST_F(FormulaDialog, ShowsTheErrorSelectedAndKeysInsertAtTheCursor)
{
    ASSERT_EQ(doc.set_item_text(formula_memo_1, "A.qvW * (A.roW", 0, 0), popup_formula);
    std::unique_ptr<dialog_frame> dialog(registry.make_dialog(popup_formula, *child, doc));
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    platform::process_messages();

    auto* memo = control<platform::memo>(dialog.get(), "ee_3B000003e");
    auto* error = control<platform::memo>(dialog.get(), "aa_3B000004a");
    auto* keys = control<platform::cell_grid>(dialog.get(), "bb_3B000006b");
    auto* digits = control<platform::cell_grid>(dialog.get(), "bb_3B000008b");
    EXPECT_EQ(dialog->windowTitle(), "FORMULA");
    EXPECT_EQ(memo->text(), "A.qvW * (A.roW ");
    EXPECT_EQ(memo->textCursor().selectionStart(), 14);
    EXPECT_EQ(memo->textCursor().selectionEnd(), 15);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->text().startsWith("Unexpected end of the formula."));
    EXPECT_TRUE(control<platform::memo>(dialog.get(), "aa_3B000007a")->text().startsWith("Click on the field"));
    EXPECT_TRUE(keys->cell(2, 0).contains("T"));   // A.T
    EXPECT_EQ(keys->cell(7, 1), "");                // no value in cell 16
    EXPECT_TRUE(digits->cell(2, 3).contains(">e<"));

    // The memo's cursor goes with the memo's Exit, then ")" replaces the selected space.
    click_cell(*keys, 6, 7);

    EXPECT_EQ(memo->text(), "A.qvW * (A.roW)");
    EXPECT_FALSE(error->isVisible());
    // A click on an empty key does nothing; a digit goes behind the ")".
    click_cell(*keys, 7, 1);
    click_cell(*digits, 1, 0);
    EXPECT_EQ(memo->text(), "A.qvW * (A.roW)8");
    // An error selects its characters again: here the digit, a number after a bracket.
    control<platform::button>(dialog.get(), "gg_3B000005g")->click();
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(memo->textCursor().selectedText(), "8");

    // The corrected text leaves the memo as the focus goes to OK.
    memo->setPlainText("A.qvW * (A.roW)");
    auto* ok = control<platform::button>(dialog.get(), "gg_3B000005g");
    ok->setFocus(Qt::MouseFocusReason);
    ok->click();
    EXPECT_EQ(dialog->stored_answer(), answer_structure);   // the pop-up's 7, its two low bits
    EXPECT_EQ(formulas.formula(1).text(), "A.qvW*(A.roW)");
}

TEST_F(FormulaDialog, OpensFromTheFormulaButtonAndItsOkRebuildsTheScreen)
{
    ASSERT_EQ(doc.go_to_position(group_application, 0, keep_position), answer_structure);
    child->rebuild_screen();
    section_frame* panel = nullptr;
    for (auto* frame : child->frames())
        if (frame->section() == 29) panel = frame;
    ASSERT_NE(panel, nullptr);
    auto* button = control<platform::button>(panel, "gg_1D000005g");
    EXPECT_EQ(button->text(), "EDIT FORMULA");

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Tfr_sekcja_59*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        auto* memo = control<platform::memo>(dialog, "ee_3B000003e");
        memo->setPlainText("A.qvW * A.roW");
        dialog->ee_mm_Exit(*memo);
        control<platform::button>(dialog, "gg_3B000005g")->click();
    });
    button->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(doc.popups.count(), 0);
    EXPECT_EQ(formulas.formula(1).text(), "A.qvW*A.roW");
    platform::process_messages();
    EXPECT_EQ(static_cast<formula_button_frame*>(panel)->reactions, std::vector<int>{answer_structure});   // a rebuild
}

TEST_F(FormulaDialog, LeavesTheTwoLowBitsOfItsClosingCode)
{
    std::unique_ptr<dialog_frame> dialog(registry.make_dialog(popup_formula, *child, doc));
    const struct {
        int code;
        int stored;
    } cases[] = {{answer_popup_closed, answer_nothing}, {answer_popup_refresh, answer_items_changed},
                 {answer_popup_rebuild, answer_structure}};
    for (const auto& c : cases) {
        dialog->dispatch_answer(c.code, {});
        EXPECT_EQ(dialog->stored_answer(), c.stored) << c.code;
    }
}

TEST_F(FormulaDialog, FillsItselfWhenShownTakesItsKeysAndEscapeCancelsIt)
{
    ASSERT_EQ(doc.set_item_text(formula_memo_1, "A.qvW*", 0, 0), popup_formula);
    std::unique_ptr<dialog_frame> dialog(registry.make_dialog(popup_formula, *child, doc));
    auto& formula = static_cast<Tfr_sekcja_59&>(*dialog);
    auto* memo = control<platform::memo>(dialog.get(), "ee_3B000003e");
    EXPECT_EQ(memo->text(), "");   // nothing before it is shown
    formula.FormShow(formula);
    EXPECT_TRUE(memo->text().startsWith("A.qvW*"));

    // A digit key (cell 2 of the digits: "8") goes into the formula.
    auto* digits = control<platform::cell_grid>(dialog.get(), "bb_3B000008b");
    const QPoint at = digits->cell_rect(1, 0).center();
    formula.bb_MouseDown(*digits, {Qt::LeftButton, at.x(), at.y()});
    EXPECT_TRUE(memo->text().contains("8"));

    dialog->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(memo, &escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->modal_result(), platform::modal_cancel);
    EXPECT_FALSE(dialog->stored_answer());
}

}  // namespace
