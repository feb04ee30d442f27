// The walk's chains: steps in an order that single random steps seldom put together, each through the
// window as a user goes. A user made in the new-user dialog and its name clicked (the user's question, and
// from it the name-and-password dialog); an item placed into a row of a main screen's table and the row
// clicked with the right button (the row's question); a medium imported, an application's configurator
// walked with it, and a medium removed (refused while it is in use); a threshold given a relay and a
// relay's mode changed on the relay screen (refused while the relay is in use). The dialogs a chain opens
// are filled as a user who means it would (drive_dialog asks guide_dialog first).
#include <QApplication>

#include <cstdio>

#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "platform/cell_grid.h"
#include "platform/controls.h"
#include "platform/lcd_picture.h"
#include "platform/menus.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/dialog_frame.h"
#include "app/main_window.h"
#include "tests/screens/random/window_walk.h"

namespace {

// The name of the control of `id`: two kind letters, the id in hexadecimal, the kind letter again.
QString control(char kind, item_id id)
{
    char name[16];
    std::snprintf(name, sizeof name, "%c%c_%08X%c", kind, kind, unsigned(id.packed()), kind);
    return QString::fromLatin1(name);
}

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
                       thresholds_section = 39;

}  // namespace

void window_walk::chain(TfrChild& window)
{
    if (document_of_window(window).wizard) return;
    acting_ = "chain";
    guided_ = true;
    static const char* const chains[] = {"user", "main screen row", "medium in use", "relay in use"};
    const int k = pick(int(std::size(chains)));
    note(std::string("chain: ") + chains[k]);
    ++reach.actions[std::string("chain ") + chains[k]];
    switch (k) {
    case 0: user_chain(window); break;
    case 1: main_screen_row_chain(window); break;
    case 2: medium_in_use_chain(window); break;
    default: relay_in_use_chain(window); break;
    }
    guided_ = false;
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
        if (!grids.empty()) {
            platform::cell_grid* grid = grids[std::size_t(pick(int(grids.size())))];
            for (int tries = 0; tries < 8 && grid->row_count() > 0 && grid->col_count() > 0; ++tries) {
                const int row = pick(grid->row_count()), column = pick(grid->col_count());
                if (grid->cell(column, row).isEmpty()) continue;
                note("press " + grid->objectName().toStdString() + " cell " + std::to_string(column) + "," + std::to_string(row));
                mouse_press(grid->viewport(), grid->cell_rect(column, row).center(), Qt::LeftButton);
                chain_settle();
                break;
            }
        }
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
    // The configurator's button of the application shown (sections 24 to 27).
    if (!go_to_group(group_application)) return;
    for (std::uint8_t section = 24; section <= 27; ++section)
        if (shown<platform::button>(&window, control('g', item_id{section, 0, 0, 5}))) {
            click_button(window, control('g', item_id{section, 0, 0, 5}));
            break;
        }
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

bool window_walk::guide_dialog(dialog_frame& dialog, int id)
{
    auto box = [&](int field) {
        for (auto* b : dialog.findChildren<platform::edit_box*>())
            if (b->objectName().endsWith(ending(field, 'e')) && b->isVisible() &&
                b->isEnabled() && !b->isReadOnly())
                return b;
        return static_cast<platform::edit_box*>(nullptr);
    };
    auto type = [&](int field, const QString& text) {
        platform::edit_box* b = box(field);
        if (!b) return;
        note("type \"" + text.toStdString() + "\" into " + b->objectName().toStdString());
        b->setFocus(Qt::MouseFocusReason);
        b->setText(text);
        b->setModified(true);
        press_key(b, Qt::Key_Return);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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
        // A liquid first (it leads to the medium step), there mostly the last user medium, else the import
        // entry; then on until the dialog closes.
        for (int turn = 0; turn < 8 && alive && alive->isVisible(); ++turn) {
            auto* question = alive->findChild<platform::radio_group*>(QStringLiteral("dd_39000003d"));
            const int count = question ? question->items().size() : 0;
            if (count > 0) {
                const int index = turn == 0 ? std::min(count - 1, 1 + pick(3)) : turn == 1 ? (pick(4) ? std::max(0, count - 2) : count - 1) : pick(count);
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
