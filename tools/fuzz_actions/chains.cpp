// The chains: steps that reach a state only in this order, cheap to find in one byte rather than in a
// dozen, and the pop-ups they open filled as a user who means it would.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "model/functions/relay_outputs.h"
#include "tools/fuzz_actions/session.h"

namespace {

// What a chain's user types: user names, passwords (some too short, too long or too simple for the
// rules) and symbols of new values.
const char* const sound_names[] = {"Jan", "Anna", "Ewa", "Zofia", "Abcdefghijk"};
const char* const sound_passwords[] = {"1234", "24681", "135792", "9876543", "11111", "12"};
const char* const sound_symbols[] = {"E", "Q2", "Tx", "V1", "Z9"};

}  // namespace

void session::chain(int k)
{
    if (!leave_wizard()) return;
    note("chain " + std::to_string(k));
    guided_ = true;
    switch (k) {
    case 0: user_chain(); break;
    case 1: main_screen_row_chain(); break;
    case 2: medium_in_use_chain(); break;
    case 3: characteristic_in_use_chain(); break;
    case 4: relay_in_use_chain(); break;
    default: value_removal_chain(); break;
    }
    guided_ = false;
}

// The chains work in the editor: the wizard is finished first.
bool session::leave_wizard()
{
    if (!d().wizard) return true;
    note("command " + std::to_string(command_wizard_finish));
    call([&] { return s().run_command(command_wizard_finish); });
    return !d().wizard;
}

// A call on a shown and enabled item, followed through the dispatcher; false when the item does not
// take it.
bool session::press(std::uint32_t id)
{
    if (!usable(flags_of(id))) return false;
    note(hex(id) + " press");
    follow(call([&] { return s().press_item(id); }), shadow_.current());
    return true;
}

bool session::click(std::uint32_t id, bool secondary)
{
    if (!usable(flags_of(id))) return false;
    note(hex(id) + (secondary ? " secondary click" : " click"));
    follow(call([&] { return s().click_item(id, secondary); }), shadow_.current());
    return true;
}

bool session::choose(std::uint32_t id, int index)
{
    if (!usable(flags_of(id))) return false;
    note(hex(id) + " choose " + std::to_string(index) + " of " + std::to_string(options_of_current()));
    follow(call([&] { return s().choose_option(id, static_cast<std::uint8_t>(index)); }), shadow_.current());
    return true;
}

// The cells of a grid or list item: the first row's length.
int session::cells_of(std::uint32_t id)
{
    if (!usable(flags_of(id))) return 0;
    asking_ = true;
    const byte_list rows = s().get_grid_layout();
    asking_ = false;
    return rows.empty() ? 0 : rows[0];
}

// A user made through the new-user pop-up, then its name clicked: the user's question, removal or the
// name-and-password pop-up.
void session::user_chain()
{
    go_to_group(group_administration);
    constexpr std::uint8_t users = 7, new_user = 8;
    if (in_.mostly()) press(item_id{56, 0, 0, new_user});
    const int count = cells_of(item_id{56, 0, 0, users});
    if (count == 0) return;
    const int row = count - in_.below(count);   // mostly the last in name order
    click(item_id{56, static_cast<std::uint8_t>(row), 0, users}, in_.byte() % 2);
}

// A value placed into a row of a main screen's table, then that row clicked with the secondary button:
// the question that removes it.
void session::main_screen_row_chain()
{
    const auto system = static_cast<std::uint8_t>(in_.below(application_count));
    note("go to " + std::to_string(group_main_screen) + "," + std::to_string(system));
    call([&] { return d().go_to_position(group_main_screen, system, keep_position); });
    constexpr std::uint8_t table = 4, grid = 5;
    // The middles of the rows in large print, then in small print.
    static constexpr std::uint8_t row_middles[] = {22, 39, 56, 14, 25, 36, 47, 58};
    const auto t = static_cast<std::uint8_t>(1 + in_.below(4));
    const std::uint8_t y = row_middles[in_.below(std::size(row_middles))];
    const std::uint32_t picture = item_id{53, 0, t, table};
    if (!usable(flags_of(picture))) return;
    if (in_.mostly()) {
        asking_ = true;
        flags_of(item_id{53, 0, 0, grid});
        const byte_list rows = s().get_grid_layout();
        asking_ = false;
        if (!rows.empty()) {
            const int r = in_.below(static_cast<int>(rows.size()));
            if (rows[static_cast<std::size_t>(r)] > 0)
                click(item_id{53, static_cast<std::uint8_t>(1 + in_.below(rows[static_cast<std::size_t>(r)])),
                              static_cast<std::uint8_t>(r + 1), grid},
                      false);
        }
        picture_click(picture, false, y);
    }
    picture_click(picture, true, y);
}

void session::picture_click(std::uint32_t id, bool secondary, std::uint8_t y)
{
    if (!usable(flags_of(id))) return;
    note(hex(id) + (secondary ? " secondary picture 60," : " picture 60,") + std::to_string(y));
    follow(call([&] { return s().click_picture(id, secondary, 60, y); }), shadow_.current());
}

// A medium imported (on the media screen, or inside the configurator), the configurator of an
// application walked with it and confirmed, then a medium removed: the one in use is refused.
void session::medium_in_use_chain()
{
    constexpr std::uint8_t media_list = 3, add_medium = 4;
    if (in_.mostly()) {
        go_to_group(group_media);
        press(item_id{55, 0, 0, add_medium});
    }
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    note("go to 2," + std::to_string(system));
    call([&] { return d().go_to_position(group_application, system, keep_position); });
    const byte_list sections = s().get_screen_sections();
    if (!sections.empty()) press(item_id{sections.front(), 0, 0, 5});
    go_to_group(group_media);
    remove_last_record(media_list);
}

// A characteristic of an input read from a file, then a characteristic removed: the one in use is
// refused.
void session::characteristic_in_use_chain()
{
    constexpr std::uint8_t characteristic_field = 6, characteristics_list = 5;
    go_to_group(group_inputs);
    const int first = in_.below(d().input_count);
    for (int k = 0; k < d().input_count; ++k) {
        const auto input = static_cast<std::uint8_t>(1 + (first + k) % d().input_count);
        const std::uint32_t id = item_id{42, 0, input, characteristic_field};
        const int options = options_of(id);
        if (options < 2) continue;
        // Mostly "From file...", the last option; else the one before it, a user characteristic if any.
        choose(id, options - 1 - (in_.mostly() ? 0 : 1));
        break;
    }
    go_to_group(group_media);
    remove_last_record(characteristics_list);
}

// Mostly the last record of a list of the media screen, whose removal is asked and answered.
void session::remove_last_record(std::uint8_t list)
{
    const int count = cells_of(item_id{55, 0, 0, list});
    if (count == 0) return;
    const int row = count - (in_.mostly() ? 0 : in_.below(count));
    click(item_id{55, static_cast<std::uint8_t>(row), 1, list}, in_.byte() % 2);
}

// A threshold switched on with a relay, then a relay's mode changed on the relay screen: the relay in
// use keeps its mode, a free one takes the new one. Then mostly the threshold gives its relay back,
// switched off or its relay list set to none.
void session::relay_in_use_chain()
{
    constexpr std::uint8_t threshold_mode = 3;
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    const int length = d().derived.row_length[system];
    if (length == 0) return;
    const std::uint8_t value = d().derived.value_rows[system][static_cast<std::size_t>(in_.below(length))];
    auto go_to_value = [&] {
        note("go to 3," + std::to_string(system) + "," + std::to_string(value));
        call([&] { return d().go_to_position(group_value, system, value); });
        const byte_list sections = s().get_screen_sections();
        return std::find(sections.begin(), sections.end(), 39) != sections.end();
    };
    std::uint32_t switched = 0, selector = 0;
    if (go_to_value()) {
        const auto t = static_cast<std::uint8_t>(1 + in_.below(threshold_count));
        switched = item_id{39, 0, t, threshold_mode};
        if (const int options = options_of(switched); options > 1) choose(switched, 1 + in_.below(options - 1));
        selector = item_id{39, 0, t, static_cast<std::uint8_t>(in_.mostly() ? 6 : 7)};
        // The relays are the last four options.
        if (const int options = options_of(selector); options > 0)
            choose(selector, std::max(0, options - 1 - in_.below(relay_count)));
    }
    relay_mode_change();
    if (switched == 0 || !in_.mostly() || !go_to_value()) return;
    choose(in_.mostly() ? selector : switched, 0);
}

void session::relay_mode_change()
{
    constexpr std::uint8_t mode = 3;
    go_to_group(group_relays);
    // Mostly a relay in use.
    const int first = in_.below(relay_count);
    int r = first;
    if (in_.mostly())
        for (int k = 0; k < relay_count; ++k)
            if (d().groups.relay_outputs && d().groups.relay_outputs->usage_of((first + k) % relay_count) > 0) {
                r = (first + k) % relay_count;
                break;
            }
    const std::uint32_t id = item_id{50, 0, static_cast<std::uint8_t>(r + 1), mode};
    if (const int options = options_of(id); options > 0) choose(id, in_.below(options));
    // A pulse output's totaliser, where the mode shows it.
    const std::uint32_t totaliser = item_id{50, 0, static_cast<std::uint8_t>(r + 1), 5};
    if (const int options = options_of(totaliser); options > 0) choose(totaliser, in_.below(options));
}

// A new value of an application given a symbol and confirmed, then a value of the application's
// added ones clicked with the secondary button: the question that removes it.
void session::value_removal_chain()
{
    go_to_group(group_systems_and_results);
    const auto a = static_cast<std::uint8_t>(1 + in_.below(main_application_count));
    constexpr std::uint8_t new_value = 7, added_values = 6;
    if (in_.mostly()) press(item_id{22, 0, a, new_value});
    const int count = cells_of(item_id{22, 0, a, added_values});
    if (count == 0) return;
    const int cell = count - in_.below(count);
    click(item_id{22, static_cast<std::uint8_t>(cell), a, added_values}, true);
}

// What a chain's user types into the pop-up it opened: a name and a password twice, a new value's
// symbol, the configurator's answers; mostly confirmed.
void session::guide_popup(int id)
{
    note("  guided");
    switch (id) {
    case popup_configurator: return guide_configurator();
    case popup_new_value:
        popup_text(item_id{0, 0, 0, 4}, sound_symbols[in_.below(std::size(sound_symbols))]);
        if (in_.mostly()) popup_press(item_id{0, 0, 0, confirm_field(id)});
        return;
    case popup_new_user: case popup_user_password: case popup_admin_password: case popup_website_password: {
        if (id == popup_new_user || id == popup_user_password) popup_text(item_id{0, 0, 0, 3}, sound_names[in_.below(std::size(sound_names))]);
        const std::string password = sound_passwords[in_.below(std::size(sound_passwords))];
        popup_text(item_id{0, 0, 0, 4}, password);
        popup_text(item_id{0, 0, 0, 5}, in_.below(8) == 7 ? password + "1" : password);
        if (in_.mostly()) popup_press(item_id{0, 0, 0, confirm_field(id)});
        return;
    }
    default: return;
    }
}

// The configurator: the first answer a liquid, which leads to the medium step; there mostly the last
// user medium, else the import entry, whose medium comes with the import; then NEXT until complete.
void session::guide_configurator()
{
    constexpr std::uint8_t question = 3, back = 5, next = 6;
    const int depth = d().popups.count();
    for (int turn = 0; turn < 8 && d().popups.count() == depth; ++turn) {
        const int options = options_of(item_id{0, 0, 0, question});
        if (options == 0) return;
        int index;
        if (turn == 0) index = std::min(options - 1, 1 + in_.below(3));
        else if (turn == 1) index = in_.mostly() ? std::max(0, options - 2) : options - 1;
        else index = in_.below(options);
        // Now and then a step back first, where there is one.
        if (turn >= 2 && in_.below(8) == 7) popup_press(item_id{0, 0, 0, back});
        popup_choose(item_id{0, 0, 0, question}, index);
        if (d().popups.count() < depth) return;
        popup_press(item_id{0, 0, 0, next});
        // The import entry asks for a file; NEXT goes on with the medium it brought.
        if (turn == 1 && index == options - 1 && d().popups.count() == depth) popup_press(item_id{0, 0, 0, next});
    }
}

void session::popup_text(std::uint32_t field, const std::string& text)
{
    if (!usable(flags_of(field))) return;
    note("  " + hex(field) + " type \"" + text + "\"");
    const byte_list before = bytes();
    const int answer = call([&] { return s().set_item_text(field, text, 0, 0); });
    last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
}

void session::popup_press(std::uint32_t field)
{
    if (!usable(flags_of(field))) return;
    note("  " + hex(field) + " press");
    const byte_list before = bytes();
    const int answer = call([&] { return s().press_item(field); });
    last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
}

void session::popup_choose(std::uint32_t field, int index)
{
    if (!usable(flags_of(field))) return;
    note("  " + hex(field) + " choose " + std::to_string(index));
    const byte_list before = bytes();
    const int answer = call([&] { return s().choose_option(field, static_cast<std::uint8_t>(index)); });
    last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
}
