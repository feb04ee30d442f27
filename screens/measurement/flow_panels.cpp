#include "screens/measurement/flow_panels.h"

#include <QFont>

#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;

// The rows of each panel are filled in their order: the link, the edits, then the lists (and the
// button before the memo). "ss" stands for the section.
const platform::layout_row element_rows[] = {
    {K::label, "bb_ss000003b", "", 20, 15, 0, 0, -1, "Przepływomierz zwężkowy dla DpD", ""},
    {K::shape, "Shape5", "", 155, 81, 1, 153, -1, "", "pen=clGray/1"},
    {K::label, "Label1", "", 61, 179, 0, 0, -1, "\u21D3", "bold;color=clGray;font-size=21"},
    {K::label, "el_ss000005e", "", 5, 94, 0, 0, -1, "po", ""},
    {K::edit, "ee_ss000005e", "", 38, 91, 60, 21, 1, "", ""},
    {K::label, "eu_ss000005e", "", 104, 94, 0, 0, -1, "kPa|a", ""},
    {K::label, "el_ss000006e", "", 5, 126, 0, 0, -1, "To", ""},
    {K::edit, "ee_ss000006e", "", 38, 123, 60, 21, 2, "", ""},
    {K::label, "eu_ss000006e", "", 104, 126, 0, 0, -1, "oC", ""},
    {K::label, "el_ss000007e", "", 5, 158, 0, 0, -1, "Dp", ""},
    {K::edit, "ee_ss000007e", "", 38, 155, 60, 21, 3, "", ""},
    {K::label, "eu_ss000007e", "", 104, 158, 0, 0, -1, "kPa", ""},
    {K::label, "el_ss000008e", "", 5, 210, 0, 0, -1, "qm", ""},
    {K::edit, "ee_ss000008e", "", 38, 207, 60, 21, 4, "", ""},
    {K::label, "eu_ss000008e", "", 104, 210, 0, 0, -1, "kg/h", ""},
    {K::label, "el_ss000009e", "", 163, 94, 0, 0, -1, "D", ""},
    {K::edit, "ee_ss000009e", "", 199, 91, 60, 21, 5, "", ""},
    {K::label, "eu_ss000009e", "", 265, 94, 0, 0, -1, "mm", ""},
    {K::label, "el_ss00000Ae", "", 163, 126, 0, 0, -1, "aD", ""},
    {K::edit, "ee_ss00000Ae", "", 199, 123, 60, 21, 6, "", ""},
    {K::label, "eu_ss00000Ae", "", 265, 126, 0, 0, -1, "ppm/K", ""},
    {K::label, "el_ss00000Be", "", 163, 158, 0, 0, -1, "d", ""},
    {K::edit, "ee_ss00000Be", "", 199, 155, 60, 21, 7, "", ""},
    {K::label, "eu_ss00000Be", "", 265, 158, 0, 0, -1, "mm", ""},
    {K::label, "el_ss00000Ce", "", 163, 190, 0, 0, -1, "ad", ""},
    {K::edit, "ee_ss00000Ce", "", 199, 187, 60, 21, 8, "", ""},
    {K::label, "eu_ss00000Ce", "", 265, 190, 0, 0, -1, "ppm/K", ""},
    {K::label, "dl_ss000004d", "", 20, 47, 0, 0, -1, "Typ", ""},
    {K::combo_box, "dd_ss000004d", "", 79, 44, 200, 21, 0, "", ""},
};

const platform::layout_row makers_flowmeter_rows[] = {
    {K::label, "bb_ss000003b", "", 20, 8, 0, 0, -1, "Przepływomierz zwężkowy dla DpD", ""},
    {K::label, "el_ss00000Ee", "", 20, 94, 0, 0, -1, "MaxF__", ""},
    {K::edit, "ee_ss00000Ee", "", 79, 91, 120, 21, 2, "", ""},
    {K::label, "eu_ss00000Ee", "", 205, 94, 0, 0, -1, "kg|h", ""},
    {K::label, "el_ss00000Fe", "", 20, 126, 0, 0, -1, "A_____", ""},
    {K::edit, "ee_ss00000Fe", "", 79, 123, 120, 21, 3, "", ""},
    {K::label, "el_ss000010e", "", 20, 150, 0, 0, -1, "B_____", ""},
    {K::edit, "ee_ss000010e", "", 79, 147, 120, 21, 4, "", ""},
    {K::label, "el_ss000011e", "", 20, 174, 0, 0, -1, "C_____", ""},
    {K::edit, "ee_ss000011e", "", 79, 171, 120, 21, 5, "", ""},
    {K::label, "el_ss000012e", "", 20, 198, 0, 0, -1, "D_____", ""},
    {K::edit, "ee_ss000012e", "", 79, 195, 120, 21, 6, "", ""},
    {K::label, "el_ss000013e", "", 20, 222, 0, 0, -1, "E_____", ""},
    {K::edit, "ee_ss000013e", "", 79, 219, 120, 21, 7, "", ""},
    {K::label, "dl_ss000004d", "", 20, 32, 0, 0, -1, "Typ", ""},
    {K::combo_box, "dd_ss000004d", "", 79, 29, 200, 21, 0, "", ""},
    {K::label, "dl_ss00000Dd", "", 20, 64, 0, 0, -1, "Size___", ""},
    {K::combo_box, "dd_ss00000Dd", "", 79, 61, 200, 21, 1, "", ""},
};

constexpr const char* code_edits[] = {"ee_ss00000Fe", "ee_ss000010e", "ee_ss000011e", "ee_ss000012e", "ee_ss000013e"};
constexpr int code_length = 6;

const platform::layout_row formula_rows[] = {
    {K::label, "el_ss000004e", "", 24, 54, 0, 0, -1, "Formuła dla qWm", ""},
    {K::button, "gg_ss000005g", "", 53, 167, 200, 25, 1, "ZMIEŃ FORMUŁĘ", ""},
    {K::memo, "ee_ss000004e", "", 24, 74, 257, 82, 0, "", "font=Tahoma;font-size=16;scroll=vertical"},
};

constexpr int system_frames[] = {24, 25, 26, 27};

// The system frame that the document window holds now; 0 when it has none.
int system_frame(screen_window& child)
{
    for (int section : system_frames)
        if (platform::find_component(&child.widget(), QString::fromStdString(names::frame(section))))
            return section;
    return 0;
}

QString with_section(const char* name, int section)
{
    return QString::fromLatin1(name).replace(QStringLiteral("ss"), QString::fromStdString(names::hex2(unsigned(section))));
}

}  // namespace

flow_panel::flow_panel(screen_window& child, sett& model, int section, int top, platform::layout_tables rows)
    : section_frame(child, model, section, rows, {flow_panels::left, top, false, system_frame(child)})
{
    // The designed font (Tahoma 8): the columns of the panel are laid out for it.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(flow_panels::font_pixels);
    setFont(tahoma);
    resize(flow_panels::width, flow_panels::height);
    setAutoFillBackground(true);
    platform::set_background(this, platform::colors::btn_face);
}

flow_element_frame::flow_element_frame(screen_window& child, sett& model, int section, int top)
    : flow_panel(child, model, section, top, {element_rows})
{
}

makers_flowmeter_frame::makers_flowmeter_frame(screen_window& child, sett& model, int section, int top)
    : flow_panel(child, model, section, top, {makers_flowmeter_rows})
{
    for (const char* name : code_edits)
        if (auto* code = platform::find_component_as<platform::edit_box>(this, with_section(name, section)))
            code->setMaxLength(code_length);
}

flow_formula_frame::flow_formula_frame(screen_window& child, sett& model, int section, int top)
    : formula_memo_frame(child, model, section, top, {formula_rows})
{
}
