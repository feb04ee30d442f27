// The auxiliary values on the real settings model in the real windows: frame 22's add button opens the
// new value dialog (58), which adds a measured value with an input and a computed one whose formula the
// nested formula dialog (59) writes, with nothing of the closed formula dialog landing in dialog 58
// afterwards; a cancelled dialog leaves the file as it was; the results panel (32) lists the added values
// and its secondary clicks ask before removing one, a value used in a formula staying.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

#include "model/applications/par_kand.h"
#include "model/applications/par_mkand.h"
#include "model/inputs/par_przyp.h"
#include "model/values/par_form.h"
#include "model/values/par_opis.h"
#include "model/values/par_symb.h"
#include "platform/cell_grid.h"
#include "screens/functions/tfr_sekcja_58.h"
#include "screens/functions/tfr_sekcja_59.h"
#include "shell/binding/component_names.h"
#include "tests/screens/real_document.h"
#include "tests/support/user_gestures.h"

namespace {

constexpr const char* symbol = "ee_3A000004e";
constexpr const char* tag = "ee_3A000003e";
constexpr const char* type = "dd_3A000005d";
constexpr const char* formula = "ee_3A000007e";
constexpr const char* edit_formula = "gg_3A000008g";
constexpr const char* inputs = "dd_3A00000Ad";
constexpr const char* confirm = "gg_3A00000Bg";

class NewValueRealModel : public real_screen {
protected:
    NewValueRealModel()
    {
        set_message_presenter([this](const std::string& text, int) {
            messages.push_back(text);
            return true;
        });
        // A measures superheated steam with a differential pressure flow element.
        configure_application(*document, 0, {4, 0, 2});
        show_group(group_systems_and_results);
        child->window()->show();
        run_event_loop();
    }
    ~NewValueRealModel() override { set_message_presenter({}); }

    sett_qr7& doc() { return static_cast<sett_qr7&>(model()); }
    Par_KanD& value(int v)
    {
        current_document = &doc();
        return *auxiliary_values_of_document()->value(v - first_auxiliary_value);
    }

    template <class T = QWidget>
    static T* in(QWidget* dialog, const char* name)
    {
        return platform::find_component_as<T>(dialog, name);
    }
    // A text typed into an entry and the entry left.
    static void type_into(QWidget* dialog, const char* name, const QString& text)
    {
        auto* box = in<platform::edit_box>(dialog, name);
        ASSERT_NE(box, nullptr) << name;
        box->setText(text);
        box->on_exit(*box);
    }

    // Clicks frame 22's add button of application A; `user` acts in dialog 58 once it is shown, which is
    // closed with its close box when still open afterwards. Whether the dialog was shown.
    bool add_value(const std::function<void(Tfr_sekcja_58&)>& user)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QPointer dialog = qobject_cast<Tfr_sekcja_58*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            user(*dialog);
            if (dialog && dialog->isVisible()) dialog->close();
        });
        auto* add = control<platform::button>(22, "gg_16000107g");
        if (!add) return false;
        add->click();
        run_event_loop();
        return shown;
    }

    // A measured value "T2" on the thermometer input IN7, then a computed "T3" = T2 + 1 written in the
    // nested formula dialog, confirmed.
    void add_two_values()
    {
        ASSERT_TRUE(add_value([&](Tfr_sekcja_58& dialog) {
            type_into(&dialog, symbol, "T2");
            in<platform::check_box>(&dialog, names::member(inputs, 6).c_str())->click();
            in<platform::button>(&dialog, confirm)->click();
        }));
        ASSERT_TRUE(add_value([&](Tfr_sekcja_58& dialog) {
            in<platform::radio_group>(&dialog, type)->item_button(3)->click();
            type_into(&dialog, symbol, "T3");
            QTimer::singleShot(0, [] {
                auto* nested = qobject_cast<Tfr_sekcja_59*>(QApplication::activeModalWidget());
                ASSERT_NE(nested, nullptr);
                auto* memo = in<platform::memo>(nested, "ee_3B000003e");
                memo->setPlainText("A.T2 + 1");
                nested->ee_mm_Exit(*memo);
                in<platform::button>(nested, "gg_3B000005g")->click();
                EXPECT_FALSE(nested->isVisible());
                // A late focus-out of the closed dialog's memo sends nothing anywhere.
                memo->setPlainText("LATE");
                memo->on_exit(*memo);
            });
            in<platform::button>(&dialog, edit_formula)->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(in<platform::memo>(&dialog, formula)->toPlainText(), "A.T2+1");   // refreshed
            in<platform::edit_box>(&dialog, tag)->setFocus();
            run_event_loop();
            in<platform::button>(&dialog, confirm)->click();
        }));
    }

    // The secondary click on row `row` of the results panel's auxiliary values, answered with "Remove".
    void remove_in_panel(int row)
    {
        auto* grid = control<platform::cell_grid>(32, "hh_20000004h");
        ASSERT_NE(grid, nullptr);
        const QPoint at(10, grid->cell_rect(0, row).center().y());
        ui->answer_menu(0);
        QMouseEvent event(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
        run_event_loop();
    }
    QStringList panel_rows()
    {
        QStringList rows;
        auto* grid = control<platform::cell_grid>(32, "hh_20000004h");
        for (int r = 0; grid && r < 8 && !grid->cell(0, r).isEmpty(); ++r)
            rows << QString(grid->cell(0, r)).remove(QRegularExpression("<[^>]*>"));
        return rows;
    }

    std::vector<std::string> messages;
};

}  // namespace

TEST_F(NewValueRealModel, Frame22AddsAMeasuredValueAndAComputedOneWrittenInTheNestedFormulaDialog)
{
    add_two_values();
    EXPECT_EQ(doc().popups.count(), 0);
    EXPECT_EQ(value(54).application, 0);
    EXPECT_EQ(value(54).symbol().text(), "T2");
    EXPECT_EQ(input_assignment_of_document()->input_of(54), 6);
    EXPECT_EQ(value(55).application, 0);
    EXPECT_TRUE(value(55).computed());
    EXPECT_EQ(value(55).formula().text(), "A.T2+1");
    EXPECT_EQ(value(55).symbol().text(), "T3");
    EXPECT_EQ(doc().image[1469 + 39 + 11], 0);   // the late memo text reached no field: T3 has no tag
    EXPECT_TRUE(doc().formulas.used_in_formula(54));
    EXPECT_EQ(doc().undo().undo_count, 2);   // one recorded change per confirmed value
    EXPECT_TRUE(messages.empty());

    // Frame 22 lists both among A's added values.
    auto* added = control<platform::cell_grid>(22, "hh_16000106h");
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->cell(0, 0).contains("T2"));
    EXPECT_TRUE(added->cell(1, 0).contains("T3"));
}

TEST_F(NewValueRealModel, AFormulaTypedAndNotLeftIsAddedWithTheValue)
{
    ASSERT_TRUE(add_value([&](Tfr_sekcja_58& dialog) {
        in<platform::radio_group>(&dialog, type)->item_button(3)->click();
        type_into(&dialog, symbol, "Q");
        // Typed key by key, the memo keeping the focus: the button is pressed without taking it.
        auto* memo = in<platform::memo>(&dialog, formula);
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        memo->selectAll();
        for (const QChar c : QString("A.qmD*2")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &key);
        }
        in<platform::button>(&dialog, confirm)->click();
        EXPECT_FALSE(dialog.isVisible());
    }));
    EXPECT_EQ(value(54).application, 0);
    EXPECT_TRUE(value(54).computed());
    EXPECT_EQ(value(54).formula().text(), "A.qmD*2");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewValueRealModel, ClosingTheDialogLeavesTheFileAsItWas)
{
    const std::vector<std::uint8_t> before = model().save_file();
    ASSERT_TRUE(add_value([&](Tfr_sekcja_58& dialog) {
        type_into(&dialog, symbol, "Q");
        type_into(&dialog, tag, "Gone");
        in<platform::radio_group>(&dialog, type)->item_button(3)->click();
    }));
    EXPECT_EQ(doc().popups.count(), 0);
    EXPECT_EQ(model().save_file(), before);
    EXPECT_EQ(value(54).application, no_application);
}

TEST_F(NewValueRealModel, TheResultsPanelListsTheValuesAndRemovesOneNotUsedInAFormula)
{
    add_two_values();
    model().run_command(go_to_group_command(2));
    child->rebuild_screen();
    run_event_loop();
    ASSERT_NE(frame(32), nullptr);
    EXPECT_EQ(control<platform::button>(32, "gg_20000005g")->text(), "ADD A VALUE");
    EXPECT_FALSE(control<platform::cell_grid>(32, "hh_20000003h")->cell(0, 0).isEmpty());
    ASSERT_EQ(panel_rows().size(), 2);
    EXPECT_TRUE(panel_rows()[0].startsWith("T2"));

    // T2 is used by T3's formula: refused with the message, the panel unchanged.
    remove_in_panel(0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "This process value cannot be removed, for it is already used in a formula.");
    EXPECT_EQ(value(54).application, 0);
    EXPECT_EQ(panel_rows().size(), 2);

    remove_in_panel(1);
    EXPECT_EQ(value(55).application, no_application);
    EXPECT_FALSE(doc().formulas.used_in_formula(54));
    ASSERT_EQ(panel_rows().size(), 1);
    EXPECT_TRUE(panel_rows()[0].startsWith("T2"));
    EXPECT_EQ(ui->menu_log.size(), 2u);
}

// The user types into the symbol or the tag box and at once clicks a type with the mouse, without
// leaving the box: the press that takes the focus makes the box send its text, whose answer refills the
// dialog, and the click still picks the type, which the added value has.
TEST_F(NewValueRealModel, ATypeClickedRightAfterTypingIntoABoxIsTaken)
{
    const auto click = [](QWidget* control, QPoint at) {
        const QPointer<QWidget> to = control;
        if (gesture_events::mouse(to, QEvent::MouseButtonPress, Qt::LeftButton, at))
            gesture_events::mouse(to, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    };
    struct typed {
        const char* box;
        const char* text;
    };
    int added = first_auxiliary_value;
    for (const typed& t : {typed{symbol, "Ts"}, typed{tag, "Steam"}}) {
        SCOPED_TRACE(t.box);
        ASSERT_TRUE(add_value([&](Tfr_sekcja_58& dialog) {
            dialog.activateWindow();
            run_event_loop();
            if (std::string(t.box) == tag)
                type_into(&dialog, symbol, "Tt");
            QWidget* box = in(&dialog, t.box);
            click(box, box->rect().center());
            ASSERT_EQ(QApplication::focusWidget(), box);
            for (const QChar c : QString(t.text))
                gesture_events::key(box, 0, c);
            // On its caption: the rest of a radio button's row takes no click.
            QWidget* computed = in<platform::radio_group>(&dialog, type)->item_button(3);
            click(computed, {12, computed->height() / 2});
            run_event_loop();
            EXPECT_EQ(in<platform::radio_group>(&dialog, type)->item_index(), 3);
            EXPECT_TRUE(in(&dialog, formula)->isVisibleTo(&dialog));   // a computed value's
            EXPECT_EQ(QApplication::focusWidget(), in<platform::radio_group>(&dialog, type)->item_button(3));
            EXPECT_EQ(in<QLineEdit>(&dialog, t.box)->text(), t.text);
            in<platform::button>(&dialog, confirm)->click();
        }));
        EXPECT_EQ(value(added).type(), type_computed);
        ++added;
    }
    EXPECT_TRUE(messages.empty());
}
