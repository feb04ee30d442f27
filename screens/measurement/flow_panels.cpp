/*
 * Lays out and builds the panels that describe a differential pressure flowmeter: the design data
 * of its element, a maker's flowmeter with its coefficients, or the flow formula. Each panel has
 * one table of rows, written with "ss" for the section, and hands it to its base class with the
 * window, the model, the section and the top edge. The element and maker's panels share
 * flow_panel, which adds the system frame found in the window and sets font, size and colour. The
 * maker's panel then finds its own edits by their finished names, so that step has to follow the
 * base constructor.
 */
#include "screens/measurement/flow_panels.h"

#include <QFont>

#include "model/sett_fields_systems.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "screens/generated_rows.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace ef = flow_element_field;
namespace ff = flow_formula_field;

// The rows of each panel are filled in their order: the link, the edits, then the lists (and the
// button before the memo). "ss" stands for the section.
const generated_rows& element_rows()
{
    // Built at the first call and kept until the program ends. The rows hold bare pointers into
    // the texts of this object, so a table local to the call would leave the caller with dangling
    // pointers. Returning it from the lambda is sound because moving it leaves the texts in place.
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_name('b', ef::element), "", 20, 15, 0, 0, -1, "Przepływomierz zwężkowy dla DpD", "");
        // The rule runs from 81 down to 234 and parts the design pressures, temperature and flow
        // on the left from the diameters and their expansion on the right.
        r.add(K::shape, "Shape5", "", 155, 81, 1, 153, -1, "", "pen=clGray/1");
        // The double arrow stands in the gap between the differential pressure box, which ends at
        // 176, and the mass flow box, which starts at 207.
        r.add(K::label, "Label1", "", 61, 179, 0, 0, -1, "\u21D3", "bold;color=clGray;font-size=21");
        r.add(K::label, panel_companion('e', 'l', ef::design_pressure), "", 5, 94, 0, 0, -1, "po", "");
        // Both columns keep one spacing: a label stands 3 below the top of its box (94 against
        // 91), and the unit starts 6 past the box's right edge, here 38 + 60 + 6 = 104.
        r.add(K::edit, panel_name('e', ef::design_pressure), "", 38, 91, 60, 21, 1, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::design_pressure), "", 104, 94, 0, 0, -1, "kPa|a", "");
        r.add(K::label, panel_companion('e', 'l', ef::design_temperature), "", 5, 126, 0, 0, -1, "To", "");
        r.add(K::edit, panel_name('e', ef::design_temperature), "", 38, 123, 60, 21, 2, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::design_temperature), "", 104, 126, 0, 0, -1, "oC", "");
        r.add(K::label, panel_companion('e', 'l', ef::differential_pressure), "", 5, 158, 0, 0, -1, "Dp", "");
        r.add(K::edit, panel_name('e', ef::differential_pressure), "", 38, 155, 60, 21, 3, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::differential_pressure), "", 104, 158, 0, 0, -1, "kPa", "");
        r.add(K::label, panel_companion('e', 'l', ef::mass_flow), "", 5, 210, 0, 0, -1, "qm", "");
        r.add(K::edit, panel_name('e', ef::mass_flow), "", 38, 207, 60, 21, 4, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::mass_flow), "", 104, 210, 0, 0, -1, "kg/h", "");
        r.add(K::label, panel_companion('e', 'l', ef::orifice), "", 163, 94, 0, 0, -1, "D", "");
        r.add(K::edit, panel_name('e', ef::orifice), "", 199, 91, 60, 21, 5, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::orifice), "", 265, 94, 0, 0, -1, "mm", "");
        r.add(K::label, panel_companion('e', 'l', ef::orifice_expansion), "", 163, 126, 0, 0, -1, "aD", "");
        r.add(K::edit, panel_name('e', ef::orifice_expansion), "", 199, 123, 60, 21, 6, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::orifice_expansion), "", 265, 126, 0, 0, -1, "ppm/K", "");
        r.add(K::label, panel_companion('e', 'l', ef::pipe), "", 163, 158, 0, 0, -1, "d", "");
        r.add(K::edit, panel_name('e', ef::pipe), "", 199, 155, 60, 21, 7, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::pipe), "", 265, 158, 0, 0, -1, "mm", "");
        r.add(K::label, panel_companion('e', 'l', ef::pipe_expansion), "", 163, 190, 0, 0, -1, "ad", "");
        r.add(K::edit, panel_name('e', ef::pipe_expansion), "", 199, 187, 60, 21, 8, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::pipe_expansion), "", 265, 190, 0, 0, -1, "ppm/K", "");
        r.add(K::label, panel_companion('d', 'l', ef::type), "", 20, 47, 0, 0, -1, "Typ", "");
        // Tab order is separate from row order: the list is added last so that it is filled after
        // the edits, yet with tab order 0 it comes first for the keyboard.
        r.add(K::combo_box, panel_name('d', ef::type), "", 79, 44, 200, 21, 0, "", "");
        return r;
    }();
    return rows;
}

const generated_rows& makers_flowmeter_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_name('b', ef::element), "", 20, 8, 0, 0, -1, "Przepływomierz zwężkowy dla DpD", "");
        r.add(K::label, panel_companion('e', 'l', ef::maximum_flow), "", 20, 94, 0, 0, -1, "MaxF__", "");
        r.add(K::edit, panel_name('e', ef::maximum_flow), "", 79, 91, 120, 21, 2, "", "");
        r.add(K::label, panel_companion('e', 'u', ef::maximum_flow), "", 205, 94, 0, 0, -1, "kg|h", "");
        r.add(K::label, panel_companion('e', 'l', ef::first_code), "", 20, 126, 0, 0, -1, "A_____", "");
        // The five coefficients take consecutive fields from first_code, one row every 24 pixels:
        // the fifth, first_code + 4, has its box at 123 + 4 * 24 = 219 and tab order 3 + 4 = 7. A
        // further coefficient needs its own rows here; the constructor's loop only limits the
        // length of boxes that exist.
        r.add(K::edit, panel_name('e', ef::first_code), "", 79, 123, 120, 21, 3, "", "");
        r.add(K::label, panel_companion('e', 'l', ef::first_code + 1), "", 20, 150, 0, 0, -1, "B_____", "");
        r.add(K::edit, panel_name('e', ef::first_code + 1), "", 79, 147, 120, 21, 4, "", "");
        r.add(K::label, panel_companion('e', 'l', ef::first_code + 2), "", 20, 174, 0, 0, -1, "C_____", "");
        r.add(K::edit, panel_name('e', ef::first_code + 2), "", 79, 171, 120, 21, 5, "", "");
        r.add(K::label, panel_companion('e', 'l', ef::first_code + 3), "", 20, 198, 0, 0, -1, "D_____", "");
        r.add(K::edit, panel_name('e', ef::first_code + 3), "", 79, 195, 120, 21, 6, "", "");
        r.add(K::label, panel_companion('e', 'l', ef::first_code + 4), "", 20, 222, 0, 0, -1, "E_____", "");
        r.add(K::edit, panel_name('e', ef::first_code + 4), "", 79, 219, 120, 21, 7, "", "");
        r.add(K::label, panel_companion('d', 'l', ef::type), "", 20, 32, 0, 0, -1, "Typ", "");
        r.add(K::combo_box, panel_name('d', ef::type), "", 79, 29, 200, 21, 0, "", "");
        r.add(K::label, panel_companion('d', 'l', ef::size), "", 20, 64, 0, 0, -1, "Size___", "");
        r.add(K::combo_box, panel_name('d', ef::size), "", 79, 61, 200, 21, 1, "", "");
        return r;
    }();
    return rows;
}

constexpr int code_length = 6;   // of each of the maker's coefficients

const generated_rows& formula_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, panel_companion('e', 'l', ff::formula), "", 24, 54, 0, 0, -1, "Formuła dla qWm", "");
        r.add(K::button, panel_name('g', ff::change_formula), "", 53, 167, 200, 25, 1, "ZMIEŃ FORMUŁĘ", "");
        // Added after the button to keep the filling order, though it stands above it (74 + 82 =
        // 156, the button at 167) and comes first in the tab order.
        r.add(K::memo, panel_name('e', ff::formula), "", 24, 74, 257, 82, 0, "",
              "font=Tahoma;font-size=16;scroll=vertical");
        return r;
    }();
    return rows;
}

constexpr int system_frames[] = {24, 25, 26, 27};

// The system frame that the document window holds now; 0 when it has none.
int system_frame(screen_window& child)
{
    // The frames are tried in the order of the list and the first one found wins, so the result
    // depends on that order if the window holds more than one.
    for (int section : system_frames)
        if (platform::find_component(&child.widget(), QString::fromStdString(names::frame(section))))
            return section;
    return 0;
}

QString with_section(const std::string& name, int section)
{
    // For section 24, hexadecimal 18, "ee_ss000005e" becomes "ee_18000005e". Every "ss" in the
    // name is replaced, so a name must not contain the pair anywhere else.
    return QString::fromStdString(name).replace(QStringLiteral("ss"), QString::fromStdString(names::hex2(unsigned(section))));
}

}  // namespace

// The window is searched for its system frame while the base's arguments are worked out, before
// this panel is constructed. The system frame must therefore already be in the window; otherwise
// the base receives 0.
flow_panel::flow_panel(screen_window& child, sett& model, int section, int top, platform::layout_tables rows)
    : section_frame(child, model, section, rows, {flow_panels::left, top, false, system_frame(child)})
{
    // The designed font (Tahoma 8): the columns of the panel are laid out for it.
    QFont tahoma(QStringLiteral("Tahoma"));
    // A size in pixels, unlike one in points, does not grow with the screen's resolution setting,
    // so the texts keep to the pixel positions of the rows.
    tahoma.setPixelSize(flow_panels::font_pixels);
    setFont(tahoma);
    resize(flow_panels::width, flow_panels::height);
    // Qt does not fill a child widget's background by default; without this the parent would show
    // through instead of the colour set below.
    setAutoFillBackground(true);
    platform::set_background(this, platform::colors::btn_face);
}

flow_element_frame::flow_element_frame(screen_window& child, sett& model, int section, int top)
    : flow_panel(child, model, section, top, {element_rows()})
{
}

makers_flowmeter_frame::makers_flowmeter_frame(screen_window& child, sett& model, int section, int top)
    : flow_panel(child, model, section, top, {makers_flowmeter_rows()})
{
    // The boxes are looked up under the names they carry once the section is in place, not under
    // the "ss" names of the table. A name that finds no edit box is passed over, so a renamed row
    // would silently lose its length limit.
    for (int k = 0; k < ef::code_count; ++k) {
        const QString name = with_section(panel_name('e', std::uint8_t(ef::first_code + k)), section);
        if (auto* code = platform::find_component_as<platform::edit_box>(this, name)) code->setMaxLength(code_length);
    }
}

// Unlike the other two panels this one goes through formula_memo_frame, and its table has neither
// the link label nor a type list.
flow_formula_frame::flow_formula_frame(screen_window& child, sett& model, int section, int top)
    : formula_memo_frame(child, model, section, top, {formula_rows()})
{
}
