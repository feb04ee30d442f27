// The walk's chains: steps in an order that single random steps seldom put together, each through the
// window as a user goes. A user made in the new-user dialog and its name clicked (the user's question, and
// from it the name-and-password dialog); an item placed into a row of a main screen's table and the row
// clicked with the right button (the row's question); a medium imported, an application's configurator
// walked with it, and a medium removed (refused while it is in use); a threshold given a relay and a level
// and a relay's mode changed on the relay screen (refused while the relay is in use); the administrator's
// and the website's passwords; the RS-485 port given to the modem and the text messages' PIN, numbers and
// report; a digital input given a value (mostly the flow of an application just configured with a
// flowmeter) and its pulses or frequency points; a totaliser's place taken and given back; the configurator
// walked from steam or a gas and a gas's density; a flow element's type, design state and diameters. The
// dialogs a chain opens are filled as a user who means it would (drive_dialog asks guide_dialog first).
#include <QApplication>

#include <cstdio>

#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/controls.h"
#include "platform/lcd_picture.h"
#include "platform/menus.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/dialog_frame.h"
#include "app/main_window.h"
#include "model/sett_fields.h"
#include "screens/generated_rows.h"
#include "shell/binding/component_names.h"
#include "tests/screens/random/window_walk.h"

namespace {

QString control(char kind, item_id id) { return QString::fromStdString(control_name(kind, id)); }

// The end of the name of a dialog's control of `field`: the field in hexadecimal and the kind letter.
QString ending(int field, char kind)
{
    char name[12];
    std::snprintf(name, sizeof name, "%06X%c", unsigned(field), kind);
    return QString::fromLatin1(name);
}

template <class Control>
Control* shown(QObject* in, const QString& name)
{
    auto* w = in ? in->findChild<Control*>(name) : nullptr;
    return w && w->isVisible() && w->isEnabled() ? w : nullptr;
}

sett_qr7& document_of_window(TfrChild& window) { return static_cast<sett_qr7&>(window.document()); }

constexpr std::uint8_t admin_section = 56, main_screen_section = 53, media_section = 55, relays_section = 50,
                       thresholds_section = 39, value_screens_section = 33, totalisers_section = 40,
                       assignment_section = 41, inputs_section = 42, text_messages_section = 49,
                       other_settings_section = 54;
// The sections of an application's own screen, and those that show a flow element.
constexpr std::uint8_t application_sections[] = {24, 25, 26, 27};
constexpr std::uint8_t flow_element_sections[] = {28, 30, 45, 46};

// One of the texts a chain's user types.
template <std::size_t n>
QString one_of(int index, const char* const (&texts)[n])
{
    return QString::fromLatin1(texts[std::size_t(index) % n]);
}

}  // namespace

void window_walk::chain(TfrChild& window)
{
    if (document_of_window(window).wizard) return;
    acting_ = "chain";
    guided_ = true;
    static const struct {
        const char* name;
        void (window_walk::*run)(TfrChild&);
    } chains[] = {
        {"user", &window_walk::user_chain},
        {"main screen row", &window_walk::main_screen_row_chain},
        {"medium in use", &window_walk::medium_in_use_chain},
        {"relay in use", &window_walk::relay_in_use_chain},
        {"passwords", &window_walk::password_chain},
        {"text messages", &window_walk::text_messages_chain},
        {"input", &window_walk::input_chain},
        {"totaliser", &window_walk::totaliser_chain},
        {"configurator", &window_walk::configurator_chain},
        {"flow element", &window_walk::flow_element_chain},
    };
    const auto& c = chains[pick(int(std::size(chains)))];
    note(std::string("chain: ") + c.name);
    ++reach.actions[std::string("chain ") + c.name];
    (this->*c.run)(window);
    guided_ = false;
    wish_ = {};
}

void window_walk::chain_settle()
{
    settle();
    check_cancelled_dialogs();
}

bool window_walk::go_to_group(int group)
{
    auto* item = main_.component<platform::menu_item>("MPD_" + QString::number(go_to_group_command(group)));
    if (!item || !item->isEnabled()) return false;
    note("Go to " + item->objectName().toStdString());
    item->trigger();
    chain_settle();
    return true;
}

void window_walk::click_button(TfrChild& window, const QString& name)
{
    if (auto* b = shown<platform::button>(&window, name)) {
        note("click " + name.toStdString() + " \"" + b->text().toStdString() + "\"");
        b->click();
        chain_settle();
    }
}

void window_walk::choose_in(TfrChild& window, const QString& name, int index)
{
    auto* combo = shown<platform::combo_box>(&window, name);
    if (!combo || combo->count() == 0) return;
    index = std::clamp(index, 0, combo->count() - 1);
    note("choose " + std::to_string(index) + " in " + name.toStdString());
    combo->choose(index);
    chain_settle();
}

int window_walk::entries_in(TfrChild& window, const QString& name)
{
    auto* combo = shown<platform::combo_box>(&window, name);
    return combo ? combo->count() : 0;
}

bool window_walk::type_in(QWidget& in, const QString& name, const QString& text)
{
    auto* box = shown<platform::edit_box>(&in, name);
    if (!box || box->isReadOnly()) return false;
    note("type \"" + text.toStdString() + "\" into " + name.toStdString());
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
    box->setModified(true);
    press_key(box, Qt::Key_Return);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

void window_walk::click_check_box(TfrChild& window, const QString& name)
{
    if (auto* box = shown<platform::check_box>(&window, name)) {
        note("click " + name.toStdString());
        box->click();
        chain_settle();
    }
}

void window_walk::press_cell(TfrChild& window, const QString& name)
{
    auto* grid = shown<platform::cell_grid>(&window, name);
    if (!grid || grid->row_count() == 0 || grid->col_count() == 0) return;
    for (int tries = 0; tries < 8; ++tries) {
        const int row = pick(grid->row_count()), column = pick(grid->col_count());
        if (grid->cell(column, row).isEmpty()) continue;
        note("press " + name.toStdString() + " cell " + std::to_string(column) + "," + std::to_string(row));
        mouse_press(grid->viewport(), grid->cell_rect(column, row).center(), Qt::LeftButton);
        chain_settle();
        return;
    }
}

std::uint8_t window_walk::configure(TfrChild& window)
{
    if (!go_to_group(group_application)) return 0;
    for (std::uint8_t section : application_sections)
        if (shown<platform::button>(&window, control('g', item_id{section, 0, 0, system_field::installation}))) {
            click_button(window, control('g', item_id{section, 0, 0, system_field::installation}));
            return section;
        }
    return 0;
}

void window_walk::user_chain(TfrChild& window)
{
    if (!go_to_group(group_administration)) return;
    if (pick(4)) click_button(window, control('g', item_id{admin_section, 0, 0, 8}));
    // The users' name links, in name order.
    std::vector<platform::label*> links;
    for (int row = 1; row <= 16; ++row)
        if (auto* link = shown<platform::label>(&window, control('b', item_id{admin_section, std::uint8_t(row), 0, 7})))
            links.push_back(link);
    if (links.empty()) return;
    platform::label* link = pick(2) ? links.back() : links[std::size_t(pick(int(links.size())))];
    const Qt::MouseButton button = pick(2) ? Qt::LeftButton : Qt::RightButton;
    note("press " + std::string(button == Qt::LeftButton ? "" : "right ") + link->objectName().toStdString());
    mouse_press(link, link->rect().center(), button);
    chain_settle();
}

void window_walk::main_screen_row_chain(TfrChild& window)
{
    if (!go_to_group(group_main_screen)) return;
    const int t = 1 + pick(4);
    auto* picture = shown<platform::lcd_picture>(&window, control('f', item_id{main_screen_section, 0, std::uint8_t(t), 4}));
    if (!picture) return;
    // The middle of a row in large or in small print, in device pixels.
    static constexpr int rows[] = {22, 39, 56, 14, 25, 36, 47, 58};
    const int y = rows[pick(int(std::size(rows)))];
    const QPoint at(60 * picture->width() / 160, y * picture->height() / 80 + picture->height() / 160);
    if (pick(4)) {
        // A cell of the main screen's grid that shows something, then the row.
        std::vector<platform::cell_grid*> grids;
        for (auto* grid : window.findChildren<platform::cell_grid*>())
            if (grid->isVisible() && grid->objectName().startsWith(control('b', item_id{main_screen_section, 0, 0, 0}).left(5)))
                grids.push_back(grid);
        if (!grids.empty()) press_cell(window, grids[std::size_t(pick(int(grids.size())))]->objectName());
        if (!(picture = shown<platform::lcd_picture>(&window, control('f', item_id{main_screen_section, 0, std::uint8_t(t), 4}))))
            return;
        note("press " + picture->objectName().toStdString() + " at row y " + std::to_string(y));
        mouse_press(picture, at, Qt::LeftButton);
        chain_settle();
    }
    if (!(picture = shown<platform::lcd_picture>(&window, control('f', item_id{main_screen_section, 0, std::uint8_t(t), 4}))))
        return;
    note("press right " + picture->objectName().toStdString() + " at row y " + std::to_string(y));
    mouse_press(picture, at, Qt::RightButton);
    chain_settle();
}

void window_walk::medium_in_use_chain(TfrChild& window)
{
    constexpr std::uint8_t media_list = 3, add_medium = 4;
    if (pick(4) && go_to_group(group_media)) click_button(window, control('g', item_id{media_section, 0, 0, add_medium}));
    // The configurator of the application shown.
    configure(window);
    if (!go_to_group(group_media)) return;
    // A medium's row, mostly the last, with either button: the removal's question.
    auto* grid = shown<platform::cell_grid>(&window, control('h', item_id{media_section, 0, 0, media_list}));
    if (!grid || grid->row_count() == 0 || grid->col_count() == 0) return;
    int row = grid->row_count() - 1;
    while (row > 0 && grid->cell(0, row).isEmpty()) --row;
    if (pick(3) == 0) row = pick(grid->row_count());
    const Qt::MouseButton button = pick(2) ? Qt::LeftButton : Qt::RightButton;
    note("press " + std::string(button == Qt::LeftButton ? "" : "right ") + grid->objectName().toStdString() + " cell 0," +
         std::to_string(row) + " \"" + grid->cell(0, row).left(40).toStdString() + "\"");
    mouse_press(grid->viewport(), grid->cell_rect(0, row).center(), button);
    chain_settle();
}

void window_walk::relay_in_use_chain(TfrChild& window)
{
    // A threshold of the value shown switched on, and one of its relay lists given a relay (the last four
    // options).
    if (go_to_group(group_value)) {
        const auto t = std::uint8_t(1 + pick(4));
        std::vector<platform::check_box*> modes;
        for (auto* box : window.findChildren<platform::check_box*>())
            if (box->isVisible() && box->isEnabled() && box->objectName().startsWith(control('d', item_id{thresholds_section, 0, t, 3})))
                modes.push_back(box);
        if (!modes.empty() && pick(4)) {
            platform::check_box* box = modes[std::size_t(pick(int(modes.size())))];
            if (!box->isChecked()) {
                note("click " + box->objectName().toStdString());
                box->click();
                chain_settle();
            }
        }
        const QString list = control('d', item_id{thresholds_section, 0, t, std::uint8_t(pick(2) ? 6 : 7)});
        if (auto* combo = shown<platform::combo_box>(&window, list)) choose_in(window, list, combo->count() - 1 - pick(4));
        if (pick(4)) {
            type_in(window, control('e', item_id{thresholds_section, 0, t, threshold_field::level}),
                    one_of(pick(int(std::size(chain_inputs::numbers))), chain_inputs::numbers));
            chain_settle();
        }
    }
    if (!go_to_group(group_relays)) return;
    // Mostly a relay in use.
    sett_qr7& d = document_of_window(window);
    int r = pick(relay_count);
    if (pick(4) && d.groups.relay_outputs)
        for (int k = 0; k < relay_count; ++k)
            if (d.groups.relay_outputs->usage_of((r + k) % relay_count) > 0) {
                r = (r + k) % relay_count;
                break;
            }
    const QString mode = control('d', item_id{relays_section, 0, std::uint8_t(r + 1), 3});
    if (auto* combo = shown<platform::combo_box>(&window, mode)) choose_in(window, mode, pick(combo->count()));
}

void window_walk::password_chain(TfrChild& window)
{
    if (pick(4) && go_to_group(group_administration))
        click_button(window, control('g', item_id{admin_section, 0, 0, admin_field::admin_password}));
    if (pick(4) && go_to_group(group_other_settings))
        click_button(window, control('g', item_id{other_settings_section, 0, 0, other_settings_field::website_password}));
}

void window_walk::text_messages_chain(TfrChild& window)
{
    if (!go_to_group(group_other_settings)) return;
    // Now and then the fastest rate first, which only some protocols keep; then mostly the modem.
    if (pick(4) == 0) choose_in(window, control('d', item_id{other_settings_section, 0, 0, other_settings_field::baud_rate}), 1);
    const QString protocol = control('d', item_id{other_settings_section, 0, 0, other_settings_field::protocol});
    std::vector<platform::radio_button*> members;
    for (int m = 0; m < 3; ++m)
        if (auto* b = shown<platform::radio_button>(&window, QString::fromStdString(names::member(protocol.toStdString(), m))))
            members.push_back(b);
    if (!members.empty()) {
        platform::radio_button* b = members[std::size_t(pick(int(members.size())))];
        if (pick(4))
            for (platform::radio_button* m : members)
                if (m->text() == "GSM") b = m;
        note("click " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
        b->click();
        chain_settle();
    }
    if (!go_to_group(group_text_messages)) return;
    if (pick(4)) click_check_box(window, control('c', item_id{text_messages_section, 0, 0, text_message_field::pin_check}));
    type_in(window, control('e', item_id{text_messages_section, 0, 0, text_message_field::pin}), one_of(pick(int(std::size(chain_inputs::pins))), chain_inputs::pins));
    chain_settle();
    for (int n = pick(3); n < 3; ++n) {
        const auto number = std::uint8_t(1 + pick(n + 1));
        type_in(window, control('e', item_id{text_messages_section, 0, number, text_message_field::phone_number}),
                one_of(pick(int(std::size(chain_inputs::phone_numbers))), chain_inputs::phone_numbers));
        chain_settle();
    }
    for (const std::uint8_t f : {text_message_field::report_sending, text_message_field::report_weekday,
                                 text_message_field::report_day, text_message_field::report_hour}) {
        const QString list = control('d', item_id{text_messages_section, 0, 0, f});
        if (const int count = entries_in(window, list); count > 0 && pick(4)) choose_in(window, list, pick(count));
    }
}

void window_walk::input_chain(TfrChild& window)
{
    if (pick(4)) {
        wish_ = {chain_inputs::liquid_in_one_point, pick(chain_inputs::flowmeter_count)};
        configure(window);
    }
    if (!go_to_group(group_inputs)) return;
    sett_qr7& d = document_of_window(window);
    const int rows = d.derived().input_value_count, digital = d.input_count - d.analog_input_count;
    if (rows == 0 || digital <= 0) return;
    const int input = d.analog_input_count + pick(digital);
    const QString mode = control('d', item_id{inputs_section, 0, std::uint8_t(input + 1), input_field::mode});
    const bool pulse = pick(4);
    // A row whose value takes pulses is a flow: the rows are tried from the last made until one is.
    const int first = pick(rows);
    for (int k = 0; k < rows; ++k) {
        const auto row = std::uint8_t(1 + (first + rows - k) % rows);
        const QString name = control('d', item_id{assignment_section, row, assignment_field::list_instance, assignment_field::rows});
        if (auto* list = shown<platform::check_list_box>(&window, name); list && input < list->item_count()) {
            note("press " + name.toStdString() + " item " + std::to_string(input));
            mouse_press(list, list->item_rect(input).center(), Qt::LeftButton);
            chain_settle();
        }
        // The modes of a digital input: frequency, pulses, state.
        choose_in(window, mode, pulse ? 1 : pick(std::max(entries_in(window, mode), 1)));
        if (!pulse || shown<platform::edit_box>(&window, control('e', item_id{inputs_section, 0, std::uint8_t(input + 1), input_field::pulses})))
            break;
    }
    for (const std::uint8_t f : {input_field::pulses, input_field::pulse_amount, input_field::first_frequency,
                                 input_field::first_value, input_field::second_frequency, input_field::second_value})
        if (pick(4)) {
            type_in(window, control('e', item_id{inputs_section, 0, std::uint8_t(input + 1), f}),
                    one_of(pick(int(std::size(chain_inputs::numbers))), chain_inputs::numbers));
            chain_settle();
        }
    const QString unit = control('d', item_id{inputs_section, 0, std::uint8_t(input + 1), input_field::pulse_unit});
    if (const int count = entries_in(window, unit); count > 0) choose_in(window, unit, pick(count));
}

void window_walk::totaliser_chain(TfrChild& window)
{
    if (!go_to_group(group_value)) return;
    const auto t = std::uint8_t(pick(4) ? 3 + pick(2) : 1 + pick(4));
    const QString mode = control('d', item_id{totalisers_section, 0, t, totaliser_field::mode});
    // Another value from the value screen's grid, now and then of another system, until one has
    // totalisers.
    for (int tries = 0; tries < 6 && entries_in(window, mode) == 0; ++tries) {
        const auto grid = std::uint8_t(pick(4) ? value_screens_field::values_grid : std::uint8_t(common_field::system_selector));
        press_cell(window, control('h', item_id{value_screens_section, 0, 0, grid}));
    }
    const int count = entries_in(window, mode);
    if (count < 2) return;
    choose_in(window, mode, 1 + pick(count - 1));
    if (pick(4)) choose_in(window, mode, 0);
}

void window_walk::configurator_chain(TfrChild& window)
{
    wish_ = {chain_inputs::first_steam_or_gas + pick(chain_inputs::steam_and_gas_answers), -1};
    const std::uint8_t section = configure(window);
    if (section == 0) return;
    // Mostly "Other ...", the last gas, whose density is typed.
    const QString gas = control('d', item_id{section, 0, 0, system_field::gas});
    if (const int count = entries_in(window, gas); count > 0 && pick(4)) choose_in(window, gas, count - 1);
    type_in(window, control('e', item_id{section, 0, 0, system_field::gas_density}),
            one_of(pick(int(std::size(chain_inputs::numbers))), chain_inputs::numbers));
    chain_settle();
}

void window_walk::flow_element_chain(TfrChild& window)
{
    if (!go_to_group(group_application)) return;
    for (const std::uint8_t section : flow_element_sections) {
        const QString type = control('d', item_id{section, 0, 0, flow_element_field::type});
        if (!shown<platform::combo_box>(&window, type)) continue;
        if (const int count = entries_in(window, type); pick(4)) choose_in(window, type, pick(4) ? count - 1 : pick(count));
        for (int n = 1 + pick(3); n > 0; --n) {
            static constexpr std::uint8_t numbers[] = {flow_element_field::design_pressure, flow_element_field::design_temperature,
                                                       flow_element_field::orifice, flow_element_field::pipe};
            type_in(window, control('e', item_id{section, 0, 0, numbers[pick(int(std::size(numbers)))]}),
                    one_of(pick(int(std::size(chain_inputs::numbers))), chain_inputs::numbers));
            chain_settle();
        }
        return;
    }
}

bool window_walk::guide_dialog(dialog_frame& dialog, int id)
{
    auto type = [&](int field, const QString& text) {
        for (auto* b : dialog.findChildren<QWidget*>())
            if (b->objectName().endsWith(ending(field, 'e')) && type_in(dialog, b->objectName(), text)) return;
    };
    auto press_button = [&](int field) {
        for (auto* b : dialog.findChildren<platform::button*>())
            if (b->objectName().endsWith(ending(field, 'g')) && b->isVisible() &&
                b->isEnabled()) {
                note("click " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
                b->click();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                return;
            }
    };
    const QPointer<dialog_frame> alive = &dialog;
    switch (id) {
    case popup_new_user:
    case popup_user_password:
    case popup_admin_password:
    case popup_website_password: {
        static const QString names[] = {"Jan", "Anna", "Ewa", "Zofia"};
        static const QString passwords[] = {"1234", "24681", "135792", "12"};
        if (id <= popup_user_password) type(3, names[pick(int(std::size(names)))]);
        const QString password = passwords[pick(int(std::size(passwords)))];
        if (alive) type(4, password);
        if (alive) type(5, pick(8) ? password : password + "1");
        if (alive && pick(4)) press_button(7);
        return true;
    }
    case popup_configurator: {
        // The chain's wish first, else a liquid (it leads to the medium step), there mostly the last user
        // medium, else the import entry; the flow of a liquid in one point the chain's wish; then on until
        // the dialog closes.
        const auto choice = [this](int n) { return pick(n); };
        const int first = wish_.first(choice);
        for (int turn = 0; turn < 8 && alive && alive->isVisible(); ++turn) {
            auto* question = alive->findChild<platform::radio_group*>(QStringLiteral("dd_39000003d"));
            const int count = question ? question->items().size() : 0;
            if (count > 0) {
                const int index = wish_.answer(turn, first, count, choice);
                if (platform::radio_button* b = question->item_button(index); b && b->isVisible() && b->isEnabled()) {
                    note("click answer " + std::to_string(index) + " of " + std::to_string(count));
                    b->click();
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                }
            }
            if (alive && alive->isVisible()) press_button(6);
        }
        return true;
    }
    default:
        return false;
    }
}
