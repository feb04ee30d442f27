#include "screens/measurement/digital_input_frames.h"

#include <algorithm>
#include <utility>

#include "platform/components.h"
#include "platform/controls.h"
#include "screens/generated_rows.h"
#include "screens/measurement/inputs_layout.h"
#include "screens/measurement/systems_layout.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace f = inputs::field;

constexpr int frame_width = 224, frame_height = 281;

// An "=" between the two numbers of a frequency point or of the pulse weight.
constexpr const char* equals = "bold";

// The component names hold "ss" for the section and "ww" for the input.
//
// What opens every sub-frame: the mode list, then the unit as a list or, in the same place, as a text.
generated_rows mode_and_unit_rows(int unit_left, int unit_top)
{
    constexpr int label_left = 6, label_drop = 3;
    generated_rows rows;
    rows.add(K::label, "dl_ss00ww03d", label_left, 12, 0, 0, -1, "Wybór czujnika___");
    rows.add(K::combo_box, "dd_ss00ww03d", 108, 9, 100, 21, 0);
    rows.add(K::label, "dl_ss00ww04d", label_left, unit_top + label_drop, 0, 0, -1, "JednostkaCMB___");
    rows.add(K::combo_box, "dd_ss00ww04d", unit_left, unit_top, 100, 21, 1);
    rows.add(K::label, "el_ss00ww05e", label_left, unit_top + label_drop, 0, 0, -1, "JednostkaEDT___");
    rows.add(K::edit, "ee_ss00ww05e", unit_left, unit_top, 100, 21, 2);
    return rows;
}

const generated_rows& frequency_head()
{
    static const generated_rows rows = mode_and_unit_rows(106, 57);
    return rows;
}

const platform::layout_row frequency_rows[] = {
    {K::label, "dl_ss00ww06d", "", 6, 84, 0, 0, -1, "Ch-ka___", ""},
    // 104 wide rather than 100: the Spanish "Desde archivo..." needs it.
    {K::combo_box, "dd_ss00ww06d", "", 106, 81, 104, 21, 3, "", ""},
    // Each point reads: frequency in Hz = value in the value's unit.
    {K::edit, "ee_ss00ww07e", "", 6, 129, 60, 21, 4, "", ""},
    {K::label, "eu_ss00ww07e", "", 70, 132, 0, 0, -1, "Hz___", ""},
    {K::label, "Label1", "", 106, 129, 0, 0, -1, "=", equals},
    {K::edit, "ee_ss00ww08e", "", 126, 129, 60, 21, 5, "", ""},
    {K::label, "eu_ss00ww08e", "", 190, 132, 0, 0, -1, "", ""},
    {K::edit, "ee_ss00ww09e", "", 6, 153, 60, 21, 6, "", ""},
    {K::label, "eu_ss00ww09e", "", 70, 156, 0, 0, -1, "Hz___", ""},
    {K::label, "Label2", "", 106, 153, 0, 0, -1, "=", equals},
    {K::edit, "ee_ss00ww0Ae", "", 126, 153, 60, 21, 7, "", ""},
    {K::label, "eu_ss00ww0Ae", "", 190, 156, 0, 0, -1, "", ""},
    // 100 wide rather than 85: the German caption ("Schleichmenge") needs it.
    {K::check_box, "cc_ss00ww0Bc", "", 6, 208, 100, 17, 8, "Odcięcie___", ""},
    {K::edit, "ee_ss00ww0Ce", "", 108, 205, 78, 21, 9, "", ""},
    {K::label, "eu_ss00ww0Ce", "", 190, 208, 0, 0, -1, "", ""},
};

const std::vector<digital_input_frame::fill_step> frequency_order = {
    {'e', f::unit_text}, {'e', f::first_frequency}, {'e', f::first_value, "Label1"}, {'e', f::second_frequency},
    {'e', f::second_value, "Label2"}, {'e', f::cutoff}, {'d', f::mode}, {'d', f::unit_list}, {'d', f::characteristic},
    {'c', f::cutoff_on},
};

const generated_rows& pulse_head()
{
    static const generated_rows rows = mode_and_unit_rows(108, 57);
    return rows;
}

const platform::layout_row pulse_rows[] = {
    // The pulse weight reads: number of pulses = amount, in the unit chosen beside it.
    {K::edit, "ee_ss00ww0De", "", 4, 105, 50, 21, 3, "", ""},
    {K::label, "eu_ss00ww0De", "", 60, 108, 0, 0, -1, "imp.", ""},
    {K::label, "Label1", "", 89, 105, 0, 0, -1, "=", equals},
    {K::edit, "ee_ss00ww0Ee", "", 106, 105, 50, 21, 4, "", ""},
    {K::combo_box, "dd_ss00ww0Fd", "", 161, 105, 59, 21, 5, "", ""},
    // 106 wide rather than 85: the German caption ("Schleichmenge") needs it.
    {K::check_box, "cc_ss00ww0Bc", "", 4, 155, 106, 17, 6, "Odcięcie___", ""},
    {K::edit, "ee_ss00ww0Ce", "", 112, 153, 78, 21, 7, "", ""},
    {K::label, "eu_ss00ww0Ce", "", 196, 156, 0, 0, -1, "", ""},
};

const std::vector<digital_input_frame::fill_step> pulse_order = {
    {'e', f::unit_text}, {'e', f::pulses}, {'e', f::pulse_amount, "Label1"}, {'e', f::cutoff},
    {'d', f::mode},      {'d', f::unit_list}, {'d', f::pulse_unit},            {'c', f::cutoff_on},
};

const generated_rows& state_head()
{
    static const generated_rows rows = mode_and_unit_rows(108, 49);
    return rows;
}

// The closed column reaches the rule between the columns (at 146), the open one the sub-frame's edge.
constexpr int relay_list_closed = 66, relay_list_closed_width = 78;
constexpr int relay_list_open = 150, relay_list_open_width = 72;

const platform::layout_row state_rows[] = {
    {K::shape, "Shape2", "", 0, 107, frame_width, 2, -1, "", "pen=clGray/2;brush=clear"},
    {K::shape, "Shape3", "", 146, 107, 2, 174, -1, "", "pen=clGray/2;brush=clear"},
    {K::label, "Label1", "", 78, 113, 0, 0, -1, " ZWARCIE ", systems::title},
    {K::label, "Label2", "", 159, 113, 0, 0, -1, " ROZWARCIE ", systems::title},
    {K::label, "el_ss00ww18e", "", 4, 134, 0, 0, -1, "Wartość___", ""},
    {K::edit, "ee_ss00ww18e", "", 78, 131, 60, 21, 3, "", ""},
    {K::edit, "ee_ss00ww19e", "", 159, 131, 60, 21, 4, "", ""},
    {K::label, "dl_ss00ww30d", "", 4, 158, 0, 0, -1, "Sygnalizacja__", ""},
    // The relay lists take their column's whole width: "None" in French, Spanish and Portuguese did not fit
    // a box of 60.
    {K::combo_box, "dd_ss00ww30d", "", relay_list_closed, 155, relay_list_closed_width, 21, 5, "", ""},
    {K::combo_box, "dd_ss00ww40d", "", relay_list_open, 155, relay_list_open_width, 21, 6, "", ""},
    {K::label, "dl_ss00ww31d", "", 4, 182, 0, 0, -1, "Sterowanie__", ""},
    {K::combo_box, "dd_ss00ww31d", "", relay_list_closed, 179, relay_list_closed_width, 21, 7, "", ""},
    {K::combo_box, "dd_ss00ww41d", "", relay_list_open, 179, relay_list_open_width, 21, 8, "", ""},
    {K::check_box, "cc_ss00ww32c", "", 4, 205, 134, 17, 9, "Zdarzenie____", ""},
    {K::check_box, "cc_ss00ww42c", "", 159, 205, 17, 17, 10, "", ""},
    {K::check_box, "cc_ss00ww33c", "", 4, 229, 134, 17, 11, "Zmiana częst. arch.___", ""},
    {K::check_box, "cc_ss00ww43c", "", 159, 229, 17, 17, 12, "", ""},
    {K::check_box, "cc_ss00ww34c", "", 4, 253, 134, 17, 13, "Wyślij SMS___", ""},
    {K::check_box, "cc_ss00ww44c", "", 159, 253, 17, 17, 14, "", ""},
};

constexpr std::uint8_t closed_event = f::closed_reaction + 2, closed_swap = f::closed_reaction + 3,
                       closed_text = f::closed_reaction + 4, open_event = f::open_reaction + 2,
                       open_swap = f::open_reaction + 3, open_text = f::open_reaction + 4;

const std::vector<digital_input_frame::fill_step> state_order = {
    {'e', f::unit_text},
    {'e', f::closed_value},
    {'e', f::open_value},
    {'d', f::mode},
    {'d', f::unit_list},
    {'d', f::closed_reaction},
    {'d', f::open_reaction},
    {'d', f::closed_reaction + 1},
    {'d', f::open_reaction + 1},
    {'c', closed_event},
    {'c', closed_swap},
    {'c', closed_text},
    {'c', open_event},
    {'c', open_swap},
    {'c', open_text},
};

// The open column's check boxes: their names end in the fields 42, 43 and 44.
bool is_open_column_box(const QString& name)
{
    for (const char* end : {"42c", "43c", "44c"})
        if (name.contains(end, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

digital_input_frame::digital_input_frame(sub_frame_host& frame, sett& model, const QString& section_hex,
                                         const QString& channel_hex, platform::layout_tables layout, const char* form,
                                         const std::vector<fill_step>& order)
    : sub_frame(frame, model, section_hex, channel_hex, layout), form_(form), order_(order)
{
    resize(frame_width, frame_height);
}

void digital_input_frame::keep_made_states()
{
    for (QObject* component : platform::owned_components(this)) {
        auto* widget = qobject_cast<QWidget*>(component);
        if (!widget)
            continue;
        made_state state{widget, !widget->testAttribute(Qt::WA_Disabled), {}, {}, -1};
        if (auto* label = qobject_cast<platform::label*>(widget)) {
            state.text = label->caption();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            state.text = edit->text();
        } else if (auto* combo = qobject_cast<platform::combo_box*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                state.items.push_back(combo->itemText(i));
            state.index = combo->item_index();
        }
        made_states_.push_back(std::move(state));
    }
}

// The fillers set whatever a shown control shows; a hidden one keeps what it had, so it gets back what
// it had when made. Lists are put back after the refresh, only where hidden: refilling them is dear.
void digital_input_frame::restore_made_states()
{
    const platform::exit_events_pause restoring;
    for (const made_state& state : made_states_) {
        QWidget* widget = state.widget;
        if (!widget)
            continue;
        if (widget->testAttribute(Qt::WA_Disabled) == state.enabled)
            widget->setEnabled(state.enabled);
        if (auto* label = qobject_cast<platform::label*>(widget)) {
            if (label->caption() != state.text)
                label->set_caption(state.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != state.text)
                edit->setText(state.text);
        }
    }
}

void digital_input_frame::restore_hidden_lists()
{
    for (const made_state& state : made_states_)
        if (auto* combo = qobject_cast<platform::combo_box*>(state.widget.data()); combo && combo->isHidden()) {
            combo->set_items(state.items);
            combo->set_item_index(state.index);
        }
}

void digital_input_frame::refresh_frame()
{
    if (refreshed_)
        restore_made_states();
    else
        keep_made_states();
    const int input = channel_hex.toInt(nullptr, 16);
    for (const fill_step& step : order_) {
        QWidget* control = platform::find_component_as<QWidget>(
            this, QString::fromStdString(control_name(step.kind, inputs::input_item(input, step.field))));
        if (!control)
            continue;
        fill_control(control);
        if (step.follower)
            if (auto* follower = platform::find_component_as<QWidget>(this, step.follower))
                follower->setEnabled(control->isEnabled());
    }
    if (refreshed_)
        restore_hidden_lists();
    refreshed_ = true;
}

Tfr_sekcja_42_czest::Tfr_sekcja_42_czest(sub_frame_host& frame, sett& model, const QString& section_hex,
                                         const QString& channel_hex)
    : digital_input_frame(frame, model, section_hex, channel_hex, {frequency_head(), frequency_rows},
                          "Tfr_sekcja_42_czest", frequency_order)
{
}

Tfr_sekcja_42_impuls::Tfr_sekcja_42_impuls(sub_frame_host& frame, sett& model, const QString& section_hex,
                                           const QString& channel_hex)
    : digital_input_frame(frame, model, section_hex, channel_hex, {pulse_head(), pulse_rows}, "Tfr_sekcja_42_impuls",
                          pulse_order)
{
}

Tfr_sekcja_42_stan::Tfr_sekcja_42_stan(sub_frame_host& frame, sett& model, const QString& section_hex,
                                       const QString& channel_hex)
    : digital_input_frame(frame, model, section_hex, channel_hex, {state_head(), state_rows}, "Tfr_sekcja_42_stan",
                          state_order)
{
    // The closed column's check boxes name their rows: caption left, box at the column's right edge.
    const int input = channel_hex.toInt(nullptr, 16);
    for (std::uint8_t field : {closed_event, closed_swap, closed_text})
        if (auto* box = platform::find_component_as<QWidget>(
                this, QString::fromStdString(control_name('c', inputs::input_item(input, field)))))
            box->setLayoutDirection(Qt::RightToLeft);
}

void Tfr_sekcja_42_stan::complete_construction()
{
    digital_input_frame::complete_construction();
    // The column titles take their language's texts; each stands centred over its column's value, but
    // inside its column: the closed one left of the rule between the columns (" GESCHLOSSEN " is wider
    // than the closed value's box, and centred over it ran into the rule), the open one right of the rule
    // and inside the sub-frame (" ROZWARCIE " is wider than the open column).
    const int input = channel_hex.toInt(nullptr, 16);
    const auto* rule = platform::find_component_as<QWidget>(this, "Shape3");
    const int rule_left = rule ? rule->x() : width(), rule_right = rule ? rule->x() + rule->width() : 0;
    struct column_title {
        const char* label;
        std::uint8_t value;
        int left, right;   // the room of the column
    };
    for (const column_title& c : {column_title{"Label1", f::closed_value, 0, rule_left},
                                  column_title{"Label2", f::open_value, rule_right, width()}}) {
        auto* label = platform::find_component_as<QWidget>(this, c.label);
        if (!label)
            continue;
        centre_title(label, platform::find_component_as<QWidget>(
                                this, QString::fromStdString(control_name('e', inputs::input_item(input, c.value)))));
        label->move(std::clamp(label->x(), c.left, std::max(c.left, c.right - label->width())), label->y());
    }
}

void Tfr_sekcja_42_stan::fill_check_box(QWidget& box)
{
    digital_input_frame::fill_check_box(box);
    if (is_open_column_box(box.objectName()))
        if (auto* button = qobject_cast<QAbstractButton*>(&box))
            button->setText(QString());
}
