/*
 * Builds a fixed-size dialog for a new value and keeps it in step with the model. refresh_frame
 * passes ten control names to fill_control, while the overridden fillers hand edits, the memo and
 * the radio group to the show_new_value functions. In the other direction, the memo and the radio
 * group send their content to the model from their own handlers, and each answer code goes to
 * dispatch_answer. Control names made from item ids tie both directions together, so no separate
 * table maps a control to its model item.
 */
#include "screens/functions/tfr_sekcja_58.h"

#include <string>

#include "model/sett_fields_dialogs.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/functions/new_value_fillers.h"
#include "screens/generated_rows.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

namespace {

using K = platform::component_kind;
namespace f = new_value_field;
constexpr int client_width = 413, client_height = 506;
constexpr int input_count = 12;

constexpr item_id item(std::uint8_t field)
{
    return {Tfr_sekcja_58::section_number, 0, 0, field};
}

// The same constants name the controls in dialog_rows and find them again later, so a changed
// prefix or field takes effect in both places. The memo shares the prefix 'e' with the edit boxes.
const std::string symbol = control_name('e', item(f::symbol));
const std::string tag = control_name('e', item(f::tag));
const std::string type = control_name('d', item(f::type));
const std::string ignore_units = control_name('d', item(f::ignore_units));
const std::string formula = control_name('e', item(f::formula));
const std::string edit_formula = control_name('g', item(f::edit_formula));
const std::string unit_list = control_name('d', item(f::unit_list));
const std::string inputs = control_name('d', item(f::input));
const std::string confirm = control_name('g', item(f::confirm));
const std::string typed_unit = control_name('e', item(f::typed_unit));

// The unit list and the typed unit share one place with their labels: the model shows one of them. The
// twelve inputs' check boxes stand in their group, members 1 to 6 in the upper row, 7 to 12 below, 53
// pixels wide, as much as the narrowest gap between two columns allows: the first input's name is longer
// than a number in some languages.
const generated_rows& dialog_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, companion_name('e', 'l', item(f::symbol)), 65, 13, 0, 0, -1, "A.");
        r.add(K::edit, symbol, 101, 10, 54, 21, 0);
        r.add(K::edit, tag, 161, 10, 186, 21, 1);
        r.add(K::radio_group, type, 10, 36, 393, 99, 2, "Wybierz tryb pracy",
              "items=Pomiar temperatury|Pomiar ciśnienia|Inny pomiar|Wynik obliczany");
        r.add(K::label, companion_name('d', 'l', item(f::ignore_units)), 65, 147, 0, 0, -1, "Uwzględnianie jednostek___");
        r.add(K::combo_box, ignore_units, 212, 144, 121, 21, 3);
        r.add(K::label, companion_name('e', 'l', item(f::formula)), 65, 170, 0, 0, -1, "Formuła");
        r.add(K::memo, formula, 65, 189, 282, 82, 4, {}, "font-size=16;scroll=vertical");
        r.add(K::button, edit_formula, 106, 282, 200, 25, 5, "ZMIEŃ FORMUŁĘ");
        r.add(K::label, companion_name('d', 'l', item(f::unit_list)), 65, 322, 0, 0, -1, "Jednostka");
        r.add(K::combo_box, unit_list, 212, 319, 121, 21, 7);
        r.add(K::label, companion_name('e', 'l', item(f::typed_unit)), 65, 322, 0, 0, -1, "Jednostka");
        r.add(K::edit, typed_unit, 212, 319, 121, 21, 6);
        r.add(K::group_box, inputs, 10, 355, 393, 96, 8, "Przypisanie do wejścia pomiarowego WE");
        r.add(K::button, confirm, 106, 468, 200, 25, 9, "DODAJ DO UKŁADU");
        // The gaps between these positions are 54, 54, 54, 55 and 53 pixels, so a box wider than
        // 53 would run into its neighbour in the last pair.
        constexpr int lefts[] = {36, 90, 144, 198, 253, 306};
        // The member index counts from 0 and the caption from 1: i = 7 stands at left 90 (7 % 6 =
        // 1), top 63, and is captioned "8".
        for (int i = 0; i < input_count; ++i)
            r.add(K::check_box, names::member(inputs, i), inputs, lefts[i % 6], i < 6 ? 26 : 63, 53, 17, i,
                  std::to_string(i + 1), "");
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_58::Tfr_sekcja_58(screen_window& child, sett& model)
    : dialog_frame(child, model, section_number, {dialog_rows()})
{
    // The rows have absolute positions, the lowest ending at 468 + 25 = 493, so the window is held
    // at the size they were laid out for.
    setFixedSize(client_width, client_height);
}

void Tfr_sekcja_58::attach_own_handlers()
{
    if (auto* memo = component<platform::memo>(formula)) {
        // Both memo events end in ee_mm_Exit, so the text reaches the model by one path whether
        // Enter is pressed or the memo is left.
        memo->on_key_press = [this](platform::memo& sender, int& key) { ee_mm_KeyPress(sender, key); };
        memo->on_exit = [this](platform::memo& sender) { ee_mm_Exit(sender); };
    }
    if (auto* group = component<platform::radio_group>(type))
        group->on_click = [this](platform::radio_group& sender) { dd_Click(sender); };
}

void Tfr_sekcja_58::refresh_frame()
{
    for (const std::string* name :
         {&tag, &symbol, &typed_unit, &formula, &type, &inputs, &ignore_units, &unit_list, &edit_formula, &confirm})
        fill_control(*name);
}

void Tfr_sekcja_58::fill_edit(QWidget& box)
{
    // The unit label's name is derived from the box's own name, which lets one filler serve the
    // symbol, the tag and the typed unit.
    const std::string unit = names::companion(box.objectName().toStdString(), 'u');
    show_new_value_edit(model, box, caption_label_of(box), component<QLabel>(unit));
}

void Tfr_sekcja_58::show_param_memo(QWidget& memo)
{
    // Uses the same filler as the edit boxes; the formula has a caption but no unit label, hence
    // the null pointer.
    show_new_value_edit(model, memo, caption_label_of(memo), nullptr);
}

void Tfr_sekcja_58::fill_radio_set(QWidget& group)
{
    // The cast selects by the control's class, not by its name: any group that is not a
    // platform::radio_group takes the base class's filler.
    if (auto* radio_group = qobject_cast<platform::radio_group*>(&group))
        show_new_value_radiogroup(model, *radio_group);
    else
        dialog_frame::fill_radio_set(group);
}

void Tfr_sekcja_58::ee_mm_KeyPress(platform::memo& memo, int& key)
{
    if (key != platform::key_enter)
        return;
    key = 0;   // Enter sends the formula and breaks no line
    // on_exit stays attached after this, so leaving the memo later sends its text again.
    ee_mm_Exit(memo);
}

void Tfr_sekcja_58::ee_mm_Exit(platform::memo& memo)
{
    handler_scope scope;
    const item_id id = names::item_id_of(memo.objectName().toStdString());
    // The two zeros stand where the formula dialog passes the length and start of its selection;
    // no selection is sent from here.
    dispatch_answer(model.set_item_text(id, platform::to_model_text(memo.text()), 0, 0), {.memo = &memo});
}

void Tfr_sekcja_58::dd_Click(platform::radio_group& group)
{
    handler_scope scope;
    const item_id id = names::item_id_of(group.objectName().toStdString());
    // The index counts from 0 in the order of the group's items, so the fourth designed type is
    // sent as 3.
    dispatch_answer(model.choose_option(id, std::uint8_t(group.item_index())), {.radioset = &group});
}

