#include "shell/dispatcher/answer_dispatcher.h"

#include <QCursor>
#include <QLabel>
#include <QString>

#include <memory>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_codes.h"
#include "shell/binding/fillers.h"
#include "shell/child/tfr_child.h"
#include "platform/file_io.h"

QWidget* answer_slots::control() const
{
    for (QWidget* used : {edit, picture, button, static_cast<QWidget*>(link), grid, check, combo, memo, radioset, checkset})
        if (used)
            return used;
    return nullptr;
}

void refill_shown_controls(const answer_slots& c)
{
    if (c.edit)
        show_param_edit(c.edit);
    if (c.picture)
        show_param_image(c.picture);
    if (c.button)
        show_param_button(c.button);
    if (c.link)
        show_param_link(c.link);
}

void refill_choice_controls(const answer_slots& c)
{
    if (c.check)
        show_param_checkbox(c.check);
    if (c.combo)
        show_param_combo(c.combo);
    if (c.radioset)
        show_param_radioset(c.radioset);
    if (c.checkset)
        show_param_checkset(c.checkset);
}

int ask_question(TfrChild& child, QWidget* menu_owner)
{
    string_list answers = child.document().get_answer_list();
    auto menu = std::make_unique<platform::popup_menu>(menu_owner ? static_cast<QObject*>(menu_owner) : &child);
    for (std::size_t i = 0; i < answers.size(); ++i)
        menu->add_item("menu" + QString::number(i), platform::from_model_text(answers[i]),
                       [&child](platform::popup_menu&, int index) { child.popup_menu_click(index); });
    menu->popup(QCursor::pos());
    platform::process_messages();
    int choice = child.menu_choice;
    child.menu_choice = -1;
    menu->clear();
    return choice;
}

int import_file(TfrChild& child)
{
    platform::file_dialog& dialog = *child.OpenDialog1;
    dialog.file_name.clear();
    if (!dialog.execute())
        return -1;
    byte_list bytes;
    std::string error;
    if (!platform::read_whole_file(dialog.file_name.toStdString(), bytes, error)) {
        platform::show_error(QString::fromStdString(error));
        return -1;
    }
    return child.document().import_file(bytes);
}

int elm_zdarzenie(TfrChild& child, int code, const answer_slots& c)
{
    switch (code) {
    case 0:
        if (c.edit)
            show_param_edit(c.edit);
        refill_choice_controls(c);
        return c.memo ? 1 : 0;
    case 1:
        refill_shown_controls(c);
        if (c.grid)
            return 1;
        refill_choice_controls(c);
        return c.memo ? 1 : 0;
    case 2:
    case 3:
        return code;
    case 4:
    case 6:
    case 7:
        child.popup_code = 0;
        return code;
    case 8: {
        int choice = ask_question(child, &child);
        if (choice < 0)
            return 0;
        return elm_zdarzenie(child, child.document().run_command(std::uint8_t(128 + choice)), c);
    }
    case 9: {
        int answer = import_file(child);
        return answer < 0 ? 0 : elm_zdarzenie(child, answer, c);
    }
    default:
        if (code >= 57 && code <= 63) {
            child.show_popup(code);
            return elm_zdarzenie(child, child.popup_code, c);
        }
        platform::show_message("obsluga_kontrtolek\nelm_zdarzenie()\nco_dalej = " + QString::number(code));
        return 0;
    }
}
