/*
 * Ties the named controls of a frame to items of the settings document, in both directions. The
 * object name carries the item id and its prefix the kind of control, so fill_control picks a
 * filler from the name and the widget class, and attach_standard_handlers picks the event handlers
 * the same way. A handler sends the user's input to the model under that id, then passes the
 * returned code to answer together with the control used. Links in built rows take another path:
 * renew_row_host clears the old ones, and add_row_link creates, wires and fills each new one.
 */
#include "shell/frames/bound_host.h"

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/text_codes.h"
#include "shell/binding/control_looks.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"
#include "shell/texts/language.h"

namespace {

item_id id_of(const QObject& control)
{
    return names::item_id_of(control.objectName().toStdString());
}

// A bound control's name: kind letters, "_", eight hexadecimal digits and the kind letter again (set
// members add two digits); a title is "lb_" and eight digits.
bool is_bound_name(const QString& name)
{
    // Eleven characters is the length of a title, the shortest bound name; the test also keeps
    // name[2] in range. In "ee_0000002Ae" the digits stand at 3 to 10, and what follows them is
    // not checked.
    if (name.size() < 11 || name[2] != '_')
        return false;
    for (int i = 3; i < 11; ++i)
        if (!std::isxdigit(name[i].toLatin1()))
            return false;
    return true;
}

bool is_set_member(const QString& name)
{
    // Prefix 3, digits 8, kind letter 1 and member number 2 make 14: "dd_0000002Ad01" is a member,
    // while "dd_0000002Ad", with 12, is its group.
    return name.size() == 14 && name.startsWith("dd_", Qt::CaseInsensitive);
}

// A group box of a set: its members are radio buttons or check boxes named the group's name + "01".
QObject* first_member(const QObject* owner, const QString& group)
{
    return platform::find_component(owner, group + "01");
}

}  // namespace

void centre_title(QWidget* label, const QWidget* shape)
{
    if (label && shape)
        centre_title(label, shape->x(), shape->width());
}

std::string bound_host::language_form() const
{
    // Section 42 gives "Tfr_sekcja_42", the key under which the texts of the frame are looked up.
    return "Tfr_sekcja_" + std::to_string(section_);
}

// The leading :: in the call selects the free function; without it the name would resolve to this
// method, which takes no arguments.
void bound_host::apply_language()
{
    ::apply_language(components_owner(), language_form());
}

void bound_host::refresh_frame()
{
    for (QObject* component : platform::owned_components(components_owner()))
        fill_control(component);
}

void bound_host::fill_control(const char* name)
{
    fill_control(platform::find_component(components_owner(), QString::fromLatin1(name)));
}

void bound_host::fill_control(QObject* component)
{
    // The cast gives null for a null pointer as well as for a component that is not a widget, so
    // both are passed over.
    auto* control = qobject_cast<QWidget*>(component);
    if (!control)
        return;
    const QString name = control->objectName();
    if (!is_bound_name(name))
        return;
    const QString prefix = name.left(3).toLower();
    if (prefix == "lb_") {
        if (name.compare(QString::fromStdString(names::title(section())), Qt::CaseInsensitive) != 0)
            return;   // a title of its own (frame 42's inputs): the frame sets it
        std::uint8_t flags = 0;
        std::string caption = model.query_item(id_of(*control), flags);
        if (auto* title = qobject_cast<platform::label*>(control)) {
            title->set_caption(" " + platform::from_model_text(caption) + " ");
            centre_title(title, qobject_cast<QWidget*>(platform::find_component(components_owner(), title_shape())));
        }
        return;
    }
    if (prefix == "aa_") {
        fill_text(*control);
    } else if (prefix == "bb_") {
        if (auto* link = qobject_cast<QLabel*>(control))
            fill_link(*link);
    } else if (prefix == "cc_") {
        fill_check_box(*control);
    } else if (prefix == "dd_") {
        // A member is skipped because the filler of its group box handles the whole set.
        if (is_set_member(name))
            return;
        if (qobject_cast<platform::combo_box*>(control)) {
            fill_combo(*control);
        } else if (qobject_cast<platform::radio_group*>(control)) {
            fill_radio_set(*control);
        } else if (qobject_cast<platform::group_box*>(control)) {
            // A plain group box does not tell which kind of set it holds, so its first member
            // decides: a radio button means a radio set, and a check box or no member at all means
            // a check set.
            if (qobject_cast<QRadioButton*>(first_member(components_owner(), name)))
                fill_radio_set(*control);
            else
                fill_check_set(*control);
        }
    } else if (prefix == "ee_") {
        if (qobject_cast<platform::memo*>(control))
            show_param_memo(*control);
        else
            fill_edit(*control);
    } else if (prefix == "ff_") {
        fill_picture(*control);
    } else if (prefix == "gg_") {
        fill_button(*control);
    } else if (prefix == "hh_") {
        if (auto* grid = qobject_cast<platform::cell_grid*>(control)) {
            // This call comes first because the test below depends on the visibility it leaves.
            // isHidden reports the control's own state, whereas isVisible would also be false
            // while a parent is not on screen.
            show_param_grid(control);
            if (!control->isHidden())
                fill_grid(*grid);
        } else {
            build_rows(*control);
        }
    }
}

void bound_host::ee_KeyPress(platform::edit_box& box, int& key)
{
    if (key == platform::key_enter)
        ee_Exit(box);
}

// Sends the text whether or not it changed. As in the other handlers that change the model, the
// scope is opened first and so spans both the model call and answer.
void bound_host::ee_Exit(platform::edit_box& box)
{
    handler_scope scope;
    int code = model.set_item_text(id_of(box), platform::to_model_text(box.text()), 0, 0);
    answer(code, {.edit = &box});
}

void bound_host::gg_Click(platform::button& button)
{
    handler_scope scope;
    answer(model.press_item(id_of(button)), {.button = &button});
}

void bound_host::cc_Click(platform::check_box& box)
{
    handler_scope scope;
    answer(model.press_item(id_of(box)), {.check = &box});
}

void bound_host::dd_Change(platform::combo_box& box)
{
    handler_scope scope;
    answer(model.choose_option(id_of(box), std::uint8_t(box.item_index())), {.combo = &box});
}

// Member numbers start at 1 and option numbers at 0: a name ending in "03" chooses option 2. The
// parent goes into the slot, not the button, since the refill concerns the whole group.
void bound_host::dd_gb_Click(platform::radio_button& member)
{
    handler_scope scope;
    auto n = names::member_number(member.objectName().toStdString());
    answer(model.choose_option(id_of(member), std::uint8_t(n - 1)), {.radioset = member.parentWidget()});
}

// Only the number of the clicked member is sent, not its new checked state; the boxes then show
// what the document holds once the set is refilled.
void bound_host::dd_gc_Click(platform::check_box& member)
{
    handler_scope scope;
    auto n = names::member_number(member.objectName().toStdString());
    answer(model.choose_option(id_of(member), std::uint8_t(n - 1)), {.checkset = member.parentWidget()});
}

void bound_host::ff_MouseDown(platform::lcd_picture& picture, const platform::mouse_press& press)
{
    handler_scope scope;
    // The position is passed as two bytes, so x and y arrive unchanged from 0 to 255.
    int code = model.click_picture(id_of(picture), press.secondary(), std::uint8_t(press.x), std::uint8_t(press.y));
    answer(code, {.picture = &picture});
}

void bound_host::bb_MouseDown(platform::label& link, const platform::mouse_press& press)
{
    handler_scope scope;
    answer(model.click_item(id_of(link), press.secondary()), {.link = &link});
}

void bound_host::bb_MouseMove(platform::label& link)
{
    set_link_hover(&link, true);
}

void bound_host::bb_MouseLeave(platform::label& link)
{
    set_link_hover(&link, false);
}

// The name must have the bound form, because a click later reads the item id from it. The link is
// owned by the row host, not by the frame's component owner, so its handlers are set here. They
// capture this object, which must therefore outlive the link.
platform::label* bound_host::add_row_link(QWidget& host, const std::string& name, QPoint at)
{
    auto* link = platform::create_component<platform::label>(&host, platform::client_area(&host), QString::fromStdString(name));
    link->move(at);
    platform::set_font_color(link, platform::colors::blue);
    link->setCursor(Qt::PointingHandCursor);
    link->on_mouse_down = [this](platform::label& sender, const platform::mouse_press& press) {
        bb_MouseDown(sender, press);
    };
    link->on_mouse_move = [this](platform::label& sender) { bb_MouseMove(sender); };
    link->on_mouse_leave = [this](platform::label& sender) { bb_MouseLeave(sender); };
    link->set_caption(link->objectName());
    link->show();
    fill_link(*link);
    return link;
}

int bound_host::renew_row_host(QWidget& host)
{
    // Old rows go before the visibility test, so a host that becomes hidden keeps none of them.
    // The result is the first byte of the grid layout, or 0 when the host is hidden or the layout
    // is empty.
    platform::release_owned_components(&host);
    show_param_grid(&host);
    if (host.isHidden())
        return 0;
    const byte_list layout = model.get_grid_layout();
    return layout.empty() ? 0 : layout[0];
}

void bound_host::send_typed_entry(QWidget* focused)
{
    QWidget* owner = components_owner();
    // Only an entry inside this frame that the user could be typing in counts. isVisibleTo ignores
    // whether the window itself is on screen, but rejects a control hidden within it.
    if (!focused || !owner->isAncestorOf(focused) || !focused->isEnabled() || !focused->isVisibleTo(owner->window()))
        return;
    // Firing the exit handler applies the text exactly as leaving the control would, without
    // moving the focus. A control with no such handler is left alone.
    if (auto* box = qobject_cast<platform::edit_box*>(focused); box && box->on_exit)
        platform::fire(box->on_exit, *box);
    else if (auto* memo = qobject_cast<platform::memo*>(focused); memo && memo->on_exit)
        platform::fire(memo->on_exit, *memo);
}

// Assigning a handler replaces the earlier one, so a frame that needs its own for a control must
// set it after this call. Memos get none here, and neither do hh_ hosts that are not grids.
void bound_host::attach_standard_handlers()
{
    for (QObject* component : platform::owned_components(components_owner())) {
        const QString name = component->objectName();
        if (!is_bound_name(name))
            continue;
        const QString prefix = name.left(3).toLower();
        if (prefix == "ee_") {
            if (auto* box = qobject_cast<platform::edit_box*>(component)) {
                box->on_key_press = [this](platform::edit_box& sender, int& key) { ee_KeyPress(sender, key); };
                box->on_exit = [this](platform::edit_box& sender) { ee_Exit(sender); };
            }
        } else if (prefix == "gg_") {
            if (auto* button = qobject_cast<platform::button*>(component))
                button->on_click = [this](platform::button& sender) { gg_Click(sender); };
        } else if (prefix == "cc_") {
            if (auto* box = qobject_cast<platform::check_box*>(component))
                box->on_click = [this](platform::check_box& sender) { cc_Click(sender); };
        } else if (prefix == "dd_") {
            // The dd_ prefix covers combo boxes, groups and members alike, so class and name
            // length decide together; the group boxes themselves get no handler, as the clicks
            // arrive at their members.
            if (auto* combo = qobject_cast<platform::combo_box*>(component))
                combo->on_change = [this](platform::combo_box& sender) { dd_Change(sender); };
            else if (auto* radio = qobject_cast<platform::radio_button*>(component); radio && is_set_member(name))
                radio->on_click = [this](platform::radio_button& sender) { dd_gb_Click(sender); };
            else if (auto* box = qobject_cast<platform::check_box*>(component); box && is_set_member(name))
                box->on_click = [this](platform::check_box& sender) { dd_gc_Click(sender); };
        } else if (prefix == "ff_") {
            if (auto* picture = qobject_cast<platform::lcd_picture*>(component))
                picture->on_mouse_down = [this](platform::lcd_picture& sender, const platform::mouse_press& press) {
                    ff_MouseDown(sender, press);
                };
        } else if (prefix == "bb_") {
            if (auto* link = qobject_cast<platform::label*>(component)) {
                link->on_mouse_down = [this](platform::label& sender, const platform::mouse_press& press) {
                    bb_MouseDown(sender, press);
                };
                link->on_mouse_move = [this](platform::label& sender) { bb_MouseMove(sender); };
                link->on_mouse_leave = [this](platform::label& sender) { bb_MouseLeave(sender); };
            }
        } else if (prefix == "hh_") {
            if (auto* grid = qobject_cast<platform::cell_grid*>(component))
                grid->on_mouse_down = [this](platform::cell_grid& sender, const platform::mouse_press& press) {
                    hh_MouseDown(sender, press);
                };
        }
    }
}
