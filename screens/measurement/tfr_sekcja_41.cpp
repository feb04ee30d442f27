#include "screens/measurement/tfr_sekcja_41.h"

#include "platform/check_list_box.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/generated_rows.h"
#include "screens/measurement/inputs_layout.h"
#include "screens/measurement/systems_layout.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
constexpr int frame_width = 1457, frame_height = 743;

// The row host's item gives the rows; a row is a link to its value and the value's input as a check
// list of the twelve inputs, both in cell r + 1 of the rows field.
using assignment_field::link_instance;
using assignment_field::list_instance;
constexpr int input_columns = 12;
constexpr int row_height = 24;   // a check list's item height: its boxes line up with the link and the header
constexpr int list_left = 57, list_top = 23, list_width = 204;
constexpr int link_left = 8, link_top = 28;

constexpr item_id rows_host{inputs::assignment_section, 0, 0, assignment_field::rows};
const std::string host_name = control_name('h', rows_host);
// Row 1's caption label: the input numbers.
const std::string header_name = companion_name('d', 'l', {inputs::assignment_section, 1, assignment_field::list_instance,
                                                          assignment_field::rows});
const char* const header_caption_name = "LABwej";
const std::string intro_memo = control_name('a', {inputs::assignment_section, 0, 0, common_field::intro});

const platform::layout_row frame_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 277, 690, -1, "", inputs::border},
    // Where frame 42 stands.
    {K::shape, "Shape5", "", 287, 5, 1170, 690, -1, "", "pen=clGray/5;brush=clear;hidden"},
    {K::label, "Label1", "", 20, 0, 0, 0, -1, " PRZYPISANIE ", systems::title},
    {K::scroll_box, host_name.c_str(), "", 11, 15, 264, 675, -1, "", "border=0;background=clBtnFace"},
    {K::label, header_caption_name, host_name.c_str(), 42, 8, 0, 0, -1, "WE", ""},
    {K::check_list_box, header_name.c_str(), host_name.c_str(), list_left + 2, 3, list_width, 20, -1, "",
     "columns=12;item-height=24;items=1|2|3|4|5|6|7|8|9|10|11|12"},
    {K::memo, intro_memo.c_str(), "", 0, frame_height - systems::memo_height, frame_width, systems::memo_height, -1, "",
     systems::intro_memo},
};

item_id row_item(int row, std::uint8_t instance)
{
    return {inputs::assignment_section, static_cast<std::uint8_t>(row + 1), instance, assignment_field::rows};
}

}  // namespace

Tfr_sekcja_41::Tfr_sekcja_41(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows}, {.fits_window = true})
{
    resize(frame_width, frame_height);
    if (auto* header = platform::find_component_as<platform::check_list_box>(this, QString::fromStdString(header_name)))
        header->set_header_color(platform::colors::btn_face);
}

void Tfr_sekcja_41::refresh_frame()
{
    auto* header = platform::find_component_as<platform::check_list_box>(this, QString::fromStdString(header_name));
    auto* header_caption = platform::find_component_as<QWidget>(this, header_caption_name);
    auto show_header = [&](bool on) {
        for (QWidget* part : {static_cast<QWidget*>(header), header_caption})
            if (part)
                part->setVisible(on);
    };
    show_header(false);
    if (auto* host = platform::find_component_as<QWidget>(this, QString::fromStdString(host_name)))
        build_rows(*host);
    fill_control(intro_memo.c_str());
    if (header)
        for (int i = 0; i < header->item_count(); ++i)
            header->set_header(i, true);
    show_header(true);
}

void Tfr_sekcja_41::build_rows(QWidget& host)
{
    if (auto* header = platform::find_component_as<QWidget>(this, QString::fromStdString(header_name)))
        header->hide();
    // Nothing of a row survives a refresh: the checked input, the enabled ones and the links follow the
    // model. A row whose own click asked for this refresh has returned by now (answer_from_row).
    const int count = renew_row_host(host);
    QWidget* area = platform::client_area(&host);
    for (int r = 0; r < count; ++r) {
        auto* row = platform::create_component<platform::check_list_box>(
            &host, area, QString::fromStdString(control_name('d', row_item(r, list_instance))));
        row->setGeometry(list_left, list_top + row_height * r, list_width, row_height);
        row->set_columns(input_columns);
        row->set_item_height(row_height);
        row->set_items(QStringList(input_columns, QString()));
        platform::set_background(row, platform::colors::btn_face);
        row->show();
        fill_row(*row);

        add_row_link(host, control_name('b', row_item(r, link_instance)), {link_left, link_top + row_height * r});
    }
}

void Tfr_sekcja_41::fill_row(platform::check_list_box& row)
{
    const std::string name = row.objectName().toStdString();
    const auto [hint, caption, flags] = ask_item(model, names::item_id_of(name));
    platform::set_hint(&row, platform::from_model_text(hint));
    row.setVisible(flags & item_shown);
    if (!(flags & item_shown))
        return;
    row.setEnabled(flags & item_enabled);
    std::uint8_t chosen = 255;
    const string_list options = model.get_option_list(chosen);
    row.on_click = nullptr;
    // Row 1 numbers the header strip: one number per option, that is per input.
    const bool first_row = names::item_id_of(name).cell == 1;
    QStringList numbers;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // An input the model would refuse is listed with "~" in front: its box cannot be clicked.
        row.set_item_enabled(int(i), options[i].empty() || options[i][0] != '~');
        row.set_checked(int(i), false);
        numbers << QString::number(i + 1);
    }
    if (first_row)
        if (auto* header = platform::find_component_as<platform::check_list_box>(this, QString::fromStdString(header_name)))
            header->set_items(numbers);
    if (chosen != 255)
        row.set_checked(chosen, true);
    row.on_click = [this](platform::check_list_box& sender) { dd_clb_Click(sender); };
}

void Tfr_sekcja_41::dd_clb_Click(platform::check_list_box& row)
{
    // The model answers at least 3 to an accepted choice: the screen is rebuilt, this row with it, once
    // the click has been handled.
    row_list_click(
        row, platform::find_component_as<QWidget>(this, QString::fromStdString(host_name)),
        [&](int input) { return model.choose_option(names::item_id_of(row.objectName().toStdString()), std::uint8_t(input)); },
        [&] { fill_row(row); });
}
