// What a screen reader is told of every control of every screen group and dialog (tests/screens/
// every_screen.h), on each kind of settings: what the stock control of its kind tells, checked against
// what the control shows. Its role; its name, or its value (a list: the entry it shows; an edit box: its
// text); whether it is greyed, read-only and takes the focus; and an edit box or memo gives its text
// through a text interface, as a reader needs to move through it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <string>
#include <vector>

#include "app/device_messages.h"
#include "platform/controls.h"
#include "platform/scripted_services.h"
#include "shell/texts/ui_texts.h"
#include "tests/screens/screen_visit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// The name the stock buttons give their caption: without the "&" that marks a mnemonic ("&&" is one "&").
QString without_mnemonic(const QString& caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        name += caption[i];
    }
    return name;
}

// What is missing or wrong in what a screen reader is told of the control; empty when nothing is.
std::string description_faults(QWidget& control)
{
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&control);
    if (!told || !told->isValid()) return "no accessible interface";
    std::string faults;
    const auto expect = [&faults](bool holds, const char* what) {
        if (!holds) (faults += what) += "; ";
    };
    const QAccessible::State state = told->state();
    expect(bool(state.disabled) == !control.isEnabled(), "the greyed state");
    expect(bool(state.focusable) == (control.focusPolicy() != Qt::NoFocus), "the focusable state");
    // A control without a caption of its own may take its name from the label beside it.
    const auto role_and_text = [&](QAccessible::Role role, QAccessible::Text kind, const QString& shown) {
        if (told->role() != role) faults += "the role " + std::to_string(told->role()) + "; ";
        if (told->text(kind) != shown && !(kind == QAccessible::Name && shown.isEmpty()))
            faults += std::string(kind == QAccessible::Value ? "the value" : "the name") + " \"" + told->text(kind).toStdString() +
                      "\" for \"" + shown.toStdString() + "\"; ";
    };
    const auto text_interface = [&](const QString& shown) {
        QAccessibleTextInterface* text = told->textInterface();
        expect(text && text->text(0, text->characterCount()) == shown, "the text interface");
    };
    if (auto* box = qobject_cast<platform::edit_box*>(&control)) {
        const bool plain = box->echoMode() == QLineEdit::Normal;
        role_and_text(QAccessible::EditableText, QAccessible::Value,
                      plain ? box->text() : QString(box->text().size(), u'*'));
        expect(bool(state.readOnly) == box->isReadOnly(), "the read-only state");
        if (plain) text_interface(box->text());
        else expect(told->textInterface(), "the text interface");
    } else if (auto* memo = qobject_cast<platform::memo*>(&control)) {
        expect(told->role() == QAccessible::EditableText, "the role");
        expect(bool(state.readOnly) == memo->isReadOnly(), "the read-only state");
        text_interface(memo->text());
    } else if (auto* list = qobject_cast<platform::combo_box*>(&control)) {
        role_and_text(QAccessible::ComboBox, QAccessible::Value, list->currentText());
        expect(state.expandable, "the expandable state");
        QAccessibleActionInterface* actions = told->actionInterface();
        expect(actions && actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()), "the action that opens it");
        expect(told->childCount() > 0, "its list of entries");
    } else if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        role_and_text(QAccessible::CheckBox, QAccessible::Name, without_mnemonic(box->text()));
        expect(bool(state.checked) == box->isChecked(), "the checked state");
    } else if (auto* member = qobject_cast<QRadioButton*>(&control)) {
        // Qt tells a radio button that leaves its siblings to the program (none checked is allowed) as a
        // check box.
        role_and_text(member->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox, QAccessible::Name,
                      without_mnemonic(member->text()));
        expect(bool(state.checked) == member->isChecked(), "the checked state");
    } else if (auto* button = qobject_cast<QPushButton*>(&control)) {
        role_and_text(QAccessible::Button, QAccessible::Name, without_mnemonic(button->text()));
    } else if (auto* label = qobject_cast<platform::label*>(&control)) {
        role_and_text(QAccessible::StaticText, QAccessible::Name, QString(label->caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        role_and_text(QAccessible::Grouping, QAccessible::Name, group->title());
    }
    return faults;
}

class ScreenReader : public ::testing::TestWithParam<settings_place> {
protected:
    ScreenReader()
    {
        set_current_language(language_english);
        select_device_language(language_english);
        install_device_message_presenter();
    }
    ~ScreenReader() override
    {
        set_message_presenter({});
        settle_screen();
    }
    QApplication& app = test_application();
    platform::scripted_services::installation asked;
};

}  // namespace

TEST_P(ScreenReader, EveryControlIsDescribedAsItsStockControlDescribesIt)
{
    const settings_place& place = GetParam();
    std::vector<std::string> faults;
    int described = 0;
    for (const screen_ref& screen : every_screen(place.editor))
        visit_screen(place, screen, [&](TfrChild&, const screen_holders& shown) {
            for (QWidget* control : components_of(shown())) {
                ++described;
                if (const std::string fault = description_faults(*control); !fault.empty())
                    faults.push_back(place.name() + " " + screen.name() + " " + control->objectName().toStdString() + ": " + fault);
            }
        });
    EXPECT_GT(described, 0);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(AllSettings, ScreenReader, ::testing::ValuesIn(every_settings_place()),
                         [](const ::testing::TestParamInfo<settings_place>& info) { return info.param.name(); });
