#include "screens/functions/tfr_sekcja_6x.h"

#include <QLineEdit>

#include <string>
#include <vector>

#include "model/sett_fields_dialogs.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "screens/generated_rows.h"
#include "shell/binding/component_names.h"
#include "shell/frames/section_frame.h"

namespace {

using K = platform::component_kind;

namespace f = password_field;

// Component names with "ss" for the dialog's section.
const std::string name_box = panel_name('e', f::name);
const std::string password_box = panel_name('e', f::password);
const std::string repeat_box = panel_name('e', f::repeat);
const std::string note_memo = panel_name('a', f::note);
const std::string confirm_button = panel_name('g', f::confirm);

struct box_row {
    std::uint8_t field;
    const char* caption;   // as designed; the model gives the caption shown
};
constexpr box_row name_row = {f::name, "Nazwa"};
constexpr box_row password_rows[] = {
    {f::password, "Wprowadź hasło"},
    {f::repeat, "Powtórz hasło"},
};

// The boxes stand 32 pixels apart from the top; each caption label 3 pixels below its box's top.
constexpr int first_box_top = 17, box_pitch = 32, label_drop = 3;
constexpr int box_height = 21;
constexpr int note_top = 118, note_width = 353, note_height = 49;
constexpr int button_left = 120, button_width = 147, button_height = 25;

// Dialog 61's captions end in "*" (a box left empty keeps the password): its boxes start a little further
// right, their right edge where it was, so that "Introduzir a palavra-passe:*" ends before its box.
const password_dialog_design designs[] = {
    {popup_new_user, 387, 175, true, false, 16, 152, 217, 125, "DODAJ"},
    {popup_user_password, 387, 239, true, true, 17, 157, 213, 191, "OK"},
    {popup_admin_password, 387, 141, false, false, 16, 152, 217, 93, "DODAJ"},
    {popup_website_password, 387, 141, false, false, 16, 152, 217, 93, "DODAJ"},
};

generated_rows rows_of(const password_dialog_design& d)
{
    std::vector<box_row> boxes;
    if (d.name)
        boxes.push_back(name_row);
    boxes.insert(boxes.end(), std::begin(password_rows), std::end(password_rows));
    generated_rows rows;
    int tab = 0;
    for (const box_row& b : boxes) {
        const int top = first_box_top + tab * box_pitch;
        rows.add(K::label, panel_companion('e', 'l', b.field), d.label_left, top + label_drop, 0, 0, -1, b.caption);
        rows.add(K::edit, panel_name('e', b.field), d.box_left, top, d.box_width, box_height, tab++);
    }
    if (d.note)
        rows.add(K::memo, note_memo, d.label_left, note_top, note_width, note_height, tab++, {},
                 "readonly;border=0;background=clBtnFace;scroll=vertical");
    rows.add(K::button, confirm_button, button_left, d.button_top, button_width, button_height, tab, d.button_caption);
    return rows;
}

// The designed name with the section in place of "ss".
QString component_name(const std::string& designed, int section)
{
    std::string name = designed;
    name.replace(3, 2, names::hex2(unsigned(section)));
    return QString::fromStdString(name);
}

}  // namespace

const password_dialog_design& password_design(int popup_id)
{
    for (const password_dialog_design& d : designs)
        if (d.popup_id == popup_id)
            return d;
    return designs[0];
}

password_dialog::password_dialog(screen_window& child, sett& model, const password_dialog_design& design)
    : dialog_frame(child, model, design.popup_id, {rows_of(design)}), design_(design)
{
    replace_name_placeholders(this, QString::fromStdString(names::hex2(unsigned(design.popup_id))), QString());
    // Every character typed into a password box shows as "*".
    for (const std::string* name : {&password_box, &repeat_box})
        if (auto* box = platform::find_component_as<QLineEdit>(this, component_name(*name, design.popup_id))) {
            box->setEchoMode(QLineEdit::Password);
            box->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
        }
    set_client_size(design.client_width, design.client_height);
}

void password_dialog::refresh_frame()
{
    std::vector<const std::string*> order;
    if (design_.name)
        order.push_back(&name_box);
    order.insert(order.end(), {&password_box, &repeat_box, &confirm_button});
    if (design_.note)
        order.push_back(&note_memo);
    for (const std::string* name : order)
        fill_control(platform::find_component(this, component_name(*name, design_.popup_id)));
}

int password_dialog::nested_popup_limit() const
{
    return design_.popup_id == popup_website_password ? popup_website_password : popup_admin_password;
}


platform::button* password_dialog::default_button()
{
    return platform::find_component_as<platform::button>(this, component_name(confirm_button, design_.popup_id));
}
