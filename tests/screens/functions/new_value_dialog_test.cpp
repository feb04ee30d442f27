// The new auxiliary value dialog (pop-up 58) with the recording document, run as the document window
// runs it: its refresh and fillers for a measured and a computed value, the type's radio group, a
// refused entry, the formula memo, confirming and cancelling, and the nested formula dialog (59), after
// which nothing of the formula dialog reaches this one.
#include <QPointer>
#include <QKeyEvent>
#include <QTimer>

#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/functions/tfr_sekcja_58.h"
#include "screens/screen_frames.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/texts/ui_texts.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

enum : std::uint32_t {
    tag = 0x3A000003,
    symbol = 0x3A000004,
    type = 0x3A000005,
    ignore_units = 0x3A000006,
    formula = 0x3A000007,
    edit_formula = 0x3A000008,
    unit_list = 0x3A000009,
    inputs = 0x3A00000A,
    confirm = 0x3A00000B,
    typed_unit = 0x3A00000C,
};

// A stand-in of the formula dialog (59): its memo sends its text on Enter and on leaving it, its OK
// button finishes; it leaves the two low bits of a closing code, as the formula dialog does. `script`
// stands for the user once it is shown.
const platform::layout_row formula_rows[] = {
    {platform::component_kind::memo, "ee_3B000003e", "", 5, 29, 289, 133, 0, "", ""},
    {platform::component_kind::button, "gg_3B000005g", "", 49, 377, 200, 25, 1, "OK", ""},
};

class formula_stand_in : public dialog_frame {
public:
    static constexpr int section_number = popup_formula;
    formula_stand_in(screen_window& child, sett& model) : dialog_frame(child, model, section_number, {formula_rows})
    {
        on_show = [](platform::form& form) {
            QMetaObject::invokeMethod(&form, [&form] { script(static_cast<formula_stand_in&>(form)); }, Qt::QueuedConnection);
        };
    }
    platform::memo& memo() { return *platform::find_component_as<platform::memo>(this, "ee_3B000003e"); }
    static inline std::function<void(formula_stand_in&)> script;

protected:
    int stored_code(int code) const override { return code & 3; }
    void attach_own_handlers() override
    {
        memo().on_exit = [this](platform::memo& sender) {
            dispatch_answer(model.set_item_text(0x3B000003, platform::to_model_text(sender.text()), 0, 0), {.memo = &sender});
        };
        memo().on_key_press = [](platform::memo& sender, int& key) {
            if (key == 13) {
                key = 0;
                sender.on_exit(sender);
            }
        };
    }
};

class NewValueDialog : public screen_fixture {
protected:
    NewValueDialog()
    {
        register_screen_frames(registry);
        registry.add<formula_stand_in>();
        measured_value();
        open();
    }
    ~NewValueDialog() override { formula_stand_in::script = nullptr; }

    // A new value as ADD A VALUE leaves it: "Temp measurement", read from an input.
    void measured_value()
    {
        doc.item(symbol) = {.caption = "A.", .edit_text = "T1"};
        doc.item(tag) = {.caption = "Tag", .edit_text = "Boiler outlet"};
        doc.item(type) = {.caption = "Type",
                          .options = {"Temp measurement", "Pres measurement", "Other measurement", "Computed value"},
                          .chosen = 0};
        doc.item(inputs) = {.caption = "Assign to input",
                            .options = {"IN1", "~2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                            .chosen = 2};
        doc.item(unit_list) = {.caption = "Unit", .options = {"C", "K", "F"}, .chosen = 0};
        doc.item(confirm) = {.caption = "ADD TO THE APPLICATION"};
        for (std::uint32_t hidden : {typed_unit, formula, ignore_units, edit_formula})
            doc.item(hidden).flags = 0;
    }
    // The same value turned into "Computed value": a formula, the units' handling and a typed unit.
    void computed_value()
    {
        doc.item(type).chosen = 3;
        doc.item(formula) = {.caption = "Formula", .edit_text = "T1*2"};
        doc.item(ignore_units) = {.caption = "Ignore units", .options = {"Yes", "No"}, .chosen = 1};
        doc.item(edit_formula) = {.caption = "EDIT FORMULA"};
        doc.item(typed_unit) = {.caption = "Unit", .edit_text = "kW"};
        doc.item(inputs).flags = 0;
        doc.item(unit_list).flags = 0;
    }

    std::unique_ptr<dialog_frame> made()
    {
        return std::unique_ptr<dialog_frame>(registry.make_dialog(popup_new_value, *child, doc));
    }

    // Runs the dialog as the document window does, `user` acting in it once it is shown; a dialog still
    // open afterwards is closed with its close box. The code the dialog left.
    int run(const std::function<void(Tfr_sekcja_58&)>& user)
    {
        QTimer::singleShot(0, [&] {
            QPointer dialog = qobject_cast<Tfr_sekcja_58*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            user(*dialog);
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        doc.take();
        return child->show_popup(popup_new_value);
    }

    template <class T = QWidget>
    static T* control(QWidget& dialog, std::uint32_t id, char kind, int member = -1)
    {
        std::string name = std::string(1, kind) + kind + "_" + recording_sett::hex(id) + kind;
        if (member >= 0)
            name = names::member(name, member);
        return platform::find_component_as<T>(&dialog, QString::fromStdString(name));
    }
};

// The window system makes a dialog the active window with `control` focused: no Exit for anything.
void activate(QWidget& dialog, QWidget* control)
{
    control->setFocus();
    QApplication::setActiveWindow(&dialog);
}

// A key pressed in a control, as the keyboard sends it.
void press_key(QWidget* control, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : key == Qt::Key_Escape ? "\x1b" : "");
    QApplication::sendEvent(control, &event);
}

}  // namespace

TEST_F(NewValueDialog, RefreshFillsInItsOrderAndAMeasuredValueShowsItsInputs)
{
    doc.take();
    auto dialog = made();
    EXPECT_EQ(doc.take_queries(), recording_sett::hex({tag, symbol, typed_unit, formula, type, inputs, ignore_units,
                                                       unit_list, edit_formula, confirm}));
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(ui_text(130)));
    EXPECT_EQ(dialog->size(), QSize(413, 506));

    auto* group = control<platform::radio_group>(*dialog, type, 'd');
    EXPECT_EQ(group->title(), "Type");
    EXPECT_EQ(group->items().size(), 4);
    EXPECT_EQ(group->item_index(), 0);
    EXPECT_EQ(group->geometry(), QRect(10, 36, 393, 99));   // the designed size, whatever the count

    EXPECT_FALSE(control(*dialog, inputs, 'd')->isHidden());
    const struct {
        int member;
        const char* caption;
        bool enabled, checked;
    } members[] = {{0, "IN1", true, false}, {1, "2", false, false}, {2, "3", true, true}, {11, "12", true, false}};
    for (const auto& m : members) {
        auto* box = control<platform::check_box>(*dialog, inputs, 'd', m.member);
        EXPECT_EQ(box->text(), m.caption);
        EXPECT_EQ(box->isEnabled(), m.enabled) << m.caption;
        EXPECT_EQ(box->isChecked(), m.checked) << m.caption;
    }
    for (auto [id, kind] : {std::pair{formula, 'e'}, {ignore_units, 'd'}, {edit_formula, 'g'}, {typed_unit, 'e'}})
        EXPECT_TRUE(control(*dialog, id, kind)->isHidden()) << recording_sett::hex(id);
    EXPECT_TRUE(platform::find_component_as<QWidget>(dialog.get(), "el_3A000007e")->isHidden());
    EXPECT_FALSE(control(*dialog, unit_list, 'd')->isHidden());
    EXPECT_EQ(control<platform::combo_box>(*dialog, unit_list, 'd')->currentText(), "C");
    EXPECT_EQ(control<platform::edit_box>(*dialog, symbol, 'e')->text(), "T1");
    EXPECT_EQ(control<platform::button>(*dialog, confirm, 'g')->text(), "ADD TO THE APPLICATION");
}

TEST_F(NewValueDialog, AnEntryIsWhiteAndOpenOnlyWhenEnabledAndEditableAndItsLabelFollowsIt)
{
    const struct {
        std::uint8_t flags;
        bool shown, open;
        QColor colour;
    } cases[] = {
        {item_shown | item_enabled | item_editable, true, true, platform::colors::window},
        {item_shown | item_enabled, true, false, platform::colors::btn_face},
        {item_shown | item_editable, true, false, platform::colors::btn_face},
        {0, false, false, platform::colors::btn_face},
    };
    for (const auto& c : cases) {
        doc.item(symbol).flags = c.flags;
        auto dialog = made();
        auto* box = control<platform::edit_box>(*dialog, symbol, 'e');
        auto* label = platform::find_component_as<QWidget>(dialog.get(), "el_3A000004e");
        EXPECT_EQ(!box->isHidden(), c.shown) << int(c.flags);
        EXPECT_EQ(!label->isHidden(), c.shown) << int(c.flags);
        if (!c.shown)
            continue;
        EXPECT_EQ(box->isEnabled(), c.open) << int(c.flags);
        EXPECT_EQ(label->isEnabled(), c.open) << int(c.flags);
        EXPECT_EQ(platform::background_of(box), c.colour) << int(c.flags);
    }
}

TEST_F(NewValueDialog, ChoosingComputedValueShowsTheFormulaAndHidesTheInputs)
{
    doc.on_call = [this](const std::string& call) {
        if (call == "choose_option 3A000005 3")
            computed_value();
    };
    doc.replies = {answer_items_changed};
    run([&](Tfr_sekcja_58& dialog) {
        control<platform::radio_group>(dialog, type, 'd')->item_button(3)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(control(dialog, inputs, 'd')->isHidden());
        for (auto [id, kind] : {std::pair{formula, 'e'}, {ignore_units, 'd'}, {edit_formula, 'g'}, {typed_unit, 'e'}})
            EXPECT_FALSE(control(dialog, id, kind)->isHidden()) << recording_sett::hex(id);
        EXPECT_TRUE(control(dialog, unit_list, 'd')->isHidden());
        EXPECT_EQ(control<platform::memo>(dialog, formula, 'e')->text(), "T1*2");
        EXPECT_EQ(control<platform::combo_box>(dialog, ignore_units, 'd')->currentText(), "No");
        EXPECT_EQ(control<platform::radio_group>(dialog, type, 'd')->item_index(), 3);
    });
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"choose_option 3A000005 3", "run_command 255"}));
}

TEST_F(NewValueDialog, ARefusedSymbolPutsTheStoredOneBackAndEnterInTheFormulaSendsItOnce)
{
    computed_value();
    doc.replies = {answer_nothing, answer_items_changed};
    run([&](Tfr_sekcja_58& dialog) {
        auto* box = control<platform::edit_box>(dialog, symbol, 'e');
        activate(dialog, box);
        box->setText("TOOLONG");
        auto* memo = control<platform::memo>(dialog, formula, 'e');
        memo->setFocus();   // leaving the box is its Exit
        EXPECT_EQ(box->text(), "T1");

        memo->set_text("T1*3");
        press_key(memo, Qt::Key_Return);
    });
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"set_item_text 3A000004 'TOOLONG' 0 0",
                                                            "set_item_text 3A000007 'T1*3' 0 0", "run_command 255"}));
}

TEST_F(NewValueDialog, ConfirmingClosesWithTheOpenersAnswerAndCancellingSendsTheClose)
{
    const struct {
        const char* what;
        std::function<void(Tfr_sekcja_58&)> user;
        int reply;
        std::vector<std::string> sent;
        int code;
    } cases[] = {
        {"confirmed", [](Tfr_sekcja_58& d) { control<platform::button>(d, confirm, 'g')->click(); }, answer_popup_rebuild,
         {"press_item 3A00000B"}, answer_popup_rebuild},
        {"refused (no symbol): the dialog stays until closed",
         [](Tfr_sekcja_58& d) {
             control<platform::button>(d, confirm, 'g')->click();
             EXPECT_TRUE(d.isVisible());
         },
         answer_nothing, {"press_item 3A00000B", "run_command 255"}, answer_nothing},
        {"Escape in the symbol box",
         [](Tfr_sekcja_58& d) {
             auto* box = control<platform::edit_box>(d, symbol, 'e');
             activate(d, box);
             press_key(box, Qt::Key_Escape);
             EXPECT_FALSE(d.isVisible());
         },
         answer_nothing, {"run_command 255"}, answer_nothing},
    };
    for (const auto& c : cases) {
        doc.replies = {c.reply};
        EXPECT_EQ(run(c.user), c.code) << c.what;
        EXPECT_EQ(doc.take_actions(), c.sent) << c.what;
        doc.replies.clear();
    }
}

TEST_F(NewValueDialog, TheNestedFormulaDialogRefreshesThisOneAndNothingOfItLandsHereAfterwards)
{
    computed_value();
    // EDIT FORMULA opens pop-up 59; its Enter finishes it (6: this dialog's pop-up is still open).
    doc.replies = {popup_formula, answer_popup_refresh};
    doc.on_call = [this](const std::string& call) {
        if (call.rfind("set_item_text 3B000003", 0) == 0)
            doc.item(formula).edit_text = "T1*3";
    };
    bool nested_closed = false;
    formula_stand_in::script = [&](formula_stand_in& nested) {
        activate(nested, &nested.memo());
        nested.memo().set_text("T1*3");
        press_key(&nested.memo(), Qt::Key_Return);
        nested_closed = !nested.isVisible();
        // A focus-out that reaches the closed dialog (a late event) sends nothing.
        nested.memo().set_text("LATE");
        nested.memo().on_exit(nested.memo());
    };
    run([&](Tfr_sekcja_58& dialog) {
        activate(dialog, control(dialog, tag, 'e'));
        control<platform::button>(dialog, edit_formula, 'g')->click();
        EXPECT_TRUE(nested_closed);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(control<platform::memo>(dialog, formula, 'e')->text(), "T1*3");   // refreshed
        // Back in this dialog, the user goes on: only its own entries are sent.
        QApplication::setActiveWindow(&dialog);
        control(dialog, symbol, 'e')->setFocus();
        run_event_loop();
    });
    const std::vector<std::string> sent = doc.take_actions();
    EXPECT_EQ(sent, (std::vector<std::string>{"press_item 3A000008", "set_item_text 3B000003 'T1*3' 0 0",
                                              "set_item_text 3A000003 'Boiler outlet' 0 0", "run_command 255"}));
}

TEST_F(NewValueDialog, FrameTwentyTwosAddButtonOpensItAndAConfirmedValueRebuildsTheScreen)
{
    doc.sections = {22};
    child->rebuild_screen();
    auto* add_to_b = platform::find_component_as<platform::button>(frame(22), "gg_16000207g");
    ASSERT_NE(add_to_b, nullptr);
    doc.replies = {popup_new_value, answer_popup_rebuild};
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Tfr_sekcja_58*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = true;
        control<platform::button>(*dialog, confirm, 'g')->click();
    });
    doc.take();
    add_to_b->click();
    EXPECT_TRUE(shown);
    const std::vector<std::string> calls = doc.take();
    std::vector<std::string> actions;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(actions), recording_sett::is_action);
    EXPECT_EQ(actions, (std::vector<std::string>{"press_item 16000207", "press_item 3A00000B"}));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "get_screen_sections"), calls.end()) << "the screen is rebuilt";
}
