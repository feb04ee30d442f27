#include "screens/functions/tfr_sekcja_58.h"


#include <array>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/functions/new_value_fillers.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

namespace {

using K = platform::component_kind;
constexpr int client_width = 413, client_height = 506;

constexpr const char* symbol = "ee_3A000004e";
constexpr const char* tag = "ee_3A000003e";
constexpr const char* type = "dd_3A000005d";
constexpr const char* ignore_units = "dd_3A000006d";
constexpr const char* formula = "ee_3A000007e";
constexpr const char* edit_formula = "gg_3A000008g";
constexpr const char* unit_list = "dd_3A000009d";
constexpr const char* inputs = "dd_3A00000Ad";
constexpr const char* confirm = "gg_3A00000Bg";
constexpr const char* typed_unit = "ee_3A00000Ce";

// The unit list and the typed unit share one place with their labels: the model shows one of them.
const platform::layout_row dialog_rows[] = {
    {K::label, "el_3A000004e", "", 65, 13, 0, 0, -1, "A.", ""},
    {K::edit, symbol, "", 101, 10, 54, 21, 0, "", ""},
    {K::edit, tag, "", 161, 10, 186, 21, 1, "", ""},
    {K::radio_group, type, "", 10, 36, 393, 99, 2, "Wybierz tryb pracy",
     "items=Pomiar temperatury|Pomiar ciśnienia|Inny pomiar|Wynik obliczany"},
    {K::label, "dl_3A000006d", "", 65, 147, 0, 0, -1, "Uwzględnianie jednostek___", ""},
    {K::combo_box, ignore_units, "", 212, 144, 121, 21, 3, "", ""},
    {K::label, "el_3A000007e", "", 65, 170, 0, 0, -1, "Formuła", ""},
    {K::memo, formula, "", 65, 189, 282, 82, 4, "", "font-size=16;scroll=vertical"},
    {K::button, edit_formula, "", 106, 282, 200, 25, 5, "ZMIEŃ FORMUŁĘ", ""},
    {K::label, "dl_3A000009d", "", 65, 322, 0, 0, -1, "Jednostka", ""},
    {K::combo_box, unit_list, "", 212, 319, 121, 21, 7, "", ""},
    {K::label, "el_3A00000Ce", "", 65, 322, 0, 0, -1, "Jednostka", ""},
    {K::edit, typed_unit, "", 212, 319, 121, 21, 6, "", ""},
    {K::group_box, inputs, "", 10, 355, 393, 96, 8, "Przypisanie do wejścia pomiarowego WE", ""},
    {K::button, confirm, "", 106, 468, 200, 25, 9, "DODAJ DO UKŁADU", ""},
};

// The twelve inputs' check boxes in the group: members 1 to 6 in the upper row, 7 to 12 below.
const std::vector<platform::layout_row>& input_rows()
{
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> made;
        for (int i = 0; i < 12; ++i)
            made[std::size_t(i)] = names::member(inputs, i);
        return made;
    }();
    static const std::array<std::string, 12> captions = [] {
        std::array<std::string, 12> made;
        for (int i = 0; i < 12; ++i)
            made[std::size_t(i)] = std::to_string(i + 1);
        return made;
    }();
    static const std::vector<platform::layout_row> rows = [] {
        // 53 pixels wide, as much as the narrowest gap between two columns allows: the first input's name
        // is longer than a number in some languages.
        constexpr int lefts[] = {36, 90, 144, 198, 253, 306};
        std::vector<platform::layout_row> made;
        for (int i = 0; i < 12; ++i)
            made.push_back({K::check_box, names[std::size_t(i)].c_str(), inputs, lefts[i % 6], i < 6 ? 26 : 63, 53, 17,
                            i, captions[std::size_t(i)].c_str(), ""});
        return made;
    }();
    return rows;
}

template <class T = QWidget>
T* component(QWidget* dialog, const char* name)
{
    return platform::find_component_as<T>(dialog, QString::fromLatin1(name));
}

}  // namespace

Tfr_sekcja_58::Tfr_sekcja_58(screen_window& child, sett& model)
    : dialog_frame(child, model, section_number, {dialog_rows, input_rows()})
{
    setFixedSize(client_width, client_height);
}

void Tfr_sekcja_58::attach_own_handlers()
{
    if (auto* memo = component<platform::memo>(this, formula)) {
        memo->on_key_press = [this](platform::memo& sender, int& key) { ee_mm_KeyPress(sender, key); };
        memo->on_exit = [this](platform::memo& sender) { ee_mm_Exit(sender); };
    }
    if (auto* group = component<platform::radio_group>(this, type))
        group->on_click = [this](platform::radio_group& sender) { dd_Click(sender); };
}

void Tfr_sekcja_58::refresh_frame()
{
    for (const char* name :
         {tag, symbol, typed_unit, formula, type, inputs, ignore_units, unit_list, edit_formula, confirm})
        fill_control(name);
}

void Tfr_sekcja_58::fill_edit(QWidget& box)
{
    const std::string unit = names::companion(box.objectName().toStdString(), 'u');
    show_new_value_edit(model, box, caption_label_of(box), component<QLabel>(this, unit.c_str()));
}

void Tfr_sekcja_58::show_param_memo(QWidget& memo)
{
    show_new_value_edit(model, memo, caption_label_of(memo), nullptr);
}

void Tfr_sekcja_58::fill_radio_set(QWidget& group)
{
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
    ee_mm_Exit(memo);
}

void Tfr_sekcja_58::ee_mm_Exit(platform::memo& memo)
{
    handler_scope scope;
    const item_id id = names::item_id_of(memo.objectName().toStdString());
    dispatch_answer(model.set_item_text(id, platform::to_model_text(memo.text()), 0, 0), {.memo = &memo});
}

void Tfr_sekcja_58::dd_Click(platform::radio_group& group)
{
    handler_scope scope;
    const item_id id = names::item_id_of(group.objectName().toStdString());
    dispatch_answer(model.choose_option(id, std::uint8_t(group.item_index())), {.radioset = &group});
}

