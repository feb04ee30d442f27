// The chains: steps that reach a state only in this order, cheap to find in one byte rather than in a
// dozen, and the pop-ups they open filled as a user who means it would.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "model/functions/relay_outputs.h"
#include "model/sett_fields.h"
#include "tests/model/chain_inputs.h"
#include "tools/fuzz_actions/session.h"

namespace {

// What a chain's user types besides chain_inputs: user names, passwords (some too short, too long or too
// simple for the rules), symbols of new values, and units and formulas of added values.
const char* const sound_names[] = {"Jan", "Anna", "Ewa", "Zofia", "Abcdefghijk"};
const char* const sound_passwords[] = {"1234", "24681", "135792", "9876543", "11111", "12"};
const char* const sound_symbols[] = {"E", "Q2", "Tx", "V1", "Z9"};
const char* const sound_units[] = {"m3/h", "kg/s", "GJ/h", "xyz/h", "kg", ""};
const char* const sound_formulas[] = {"1", "A.qm*2", "2+3", "sqrt(4)", "(1", "1/0", "Q"};

constexpr std::uint8_t systems_results_section = 22, thresholds_section = 39, totalisers_section = 40,
                       assignment_section = 41, inputs_section = 42, text_messages_section = 49, relays_section = 50,
                       archives_section = 52,
                       main_screen_section = 53, other_settings_section = 54, media_section = 55, admin_section = 56;
// The sections that show a flow element, and those of an added value's own settings.
constexpr std::uint8_t flow_element_sections[] = {28, 30, 45, 46};
constexpr std::uint8_t auxiliary_value_sections[] = {37, 38};


template <std::size_t n>
const char* one_of(byte_reader& in, const char* const (&texts)[n])
{
    return texts[in.below(static_cast<int>(n))];
}

}  // namespace

void session::chain(int k)
{
    // In the order of their bytes: the chains added last take the bytes below the others'.
    static constexpr void (session::*chains[])() = {
        &session::formula_chain,        &session::password_chain,       &session::text_messages_chain,   &session::input_chain,
        &session::totaliser_chain,      &session::configurator_chain,    &session::flow_element_chain,
        &session::user_chain,           &session::main_screen_row_chain, &session::medium_in_use_chain,
        &session::characteristic_in_use_chain, &session::relay_in_use_chain, &session::value_removal_chain,
    };
    static_assert(std::size(chains) == chain_count);
    if (!leave_wizard()) return;
    note("chain " + std::to_string(k));
    guided_ = true;
    (this->*chains[k])();
    guided_ = false;
    wish_ = {};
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
    if (in_.mostly()) press(item_id{admin_section, 0, 0, admin_field::new_user});
    const int count = cells_of(item_id{admin_section, 0, 0, admin_field::users});
    if (count == 0) return;
    const int row = count - in_.below(count);   // mostly the last in name order
    click(item_id{admin_section, static_cast<std::uint8_t>(row), 0, admin_field::users}, in_.byte() % 2);
}

// A value placed into a row of a main screen's table, then that row clicked with the secondary button:
// the question that removes it.
void session::main_screen_row_chain()
{
    const auto system = static_cast<std::uint8_t>(in_.below(application_count));
    note("go to " + std::to_string(group_main_screen) + "," + std::to_string(system));
    call([&] { return d().go_to_position(group_main_screen, system, keep_position); });
    // The middles of the rows in large print, then in small print.
    static constexpr std::uint8_t row_middles[] = {22, 39, 56, 14, 25, 36, 47, 58};
    const auto t = static_cast<std::uint8_t>(1 + in_.below(4));
    const std::uint8_t y = row_middles[in_.below(std::size(row_middles))];
    const std::uint32_t picture = item_id{main_screen_section, 0, t, main_screen_field::table_picture};
    if (!usable(flags_of(picture))) return;
    if (in_.mostly()) {
        asking_ = true;
        flags_of(item_id{main_screen_section, 0, 0, main_screen_field::main_screen_grid});
        const byte_list rows = s().get_grid_layout();
        asking_ = false;
        if (!rows.empty()) {
            const int r = in_.below(static_cast<int>(rows.size()));
            if (rows[static_cast<std::size_t>(r)] > 0)
                click(item_id{main_screen_section, static_cast<std::uint8_t>(1 + in_.below(rows[static_cast<std::size_t>(r)])),
                              static_cast<std::uint8_t>(r + 1), main_screen_field::main_screen_grid},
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
    if (in_.mostly()) {
        go_to_group(group_media);
        press(item_id{media_section, 0, 0, media_field::add_medium});
    }
    configure();
    go_to_group(group_media);
    remove_last_record(media_field::media_list);
}

// A characteristic of an input read from a file, then a characteristic removed: the one in use is
// refused.
void session::characteristic_in_use_chain()
{
    go_to_group(group_inputs);
    const int first = in_.below(d().input_count);
    for (int k = 0; k < d().input_count; ++k) {
        const auto input = static_cast<std::uint8_t>(1 + (first + k) % d().input_count);
        const std::uint32_t id = item_id{inputs_section, 0, input, input_field::characteristic};
        const int options = options_of(id);
        if (options < 2) continue;
        // Mostly "From file...", the last option; else the one before it, a user characteristic if any.
        choose(id, options - 1 - (in_.mostly() ? 0 : 1));
        break;
    }
    go_to_group(group_media);
    remove_last_record(media_field::characteristics_list);
}

// Mostly the last record of a list of the media screen, whose removal is asked and answered.
void session::remove_last_record(std::uint8_t list)
{
    const int count = cells_of(item_id{media_section, 0, 0, list});
    if (count == 0) return;
    const int row = count - (in_.mostly() ? 0 : in_.below(count));
    click(item_id{media_section, static_cast<std::uint8_t>(row), 1, list}, in_.byte() % 2);
}

// A threshold switched on with a relay and mostly a level typed, then a relay's mode changed on the relay
// screen: the relay in use keeps its mode, a free one takes the new one. Then mostly the threshold gives
// its relay back, switched off or its relay list set to none.
void session::relay_in_use_chain()
{
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    const int length = d().derived().row_length[system];
    if (length == 0) return;
    const std::uint8_t value = d().derived().value_rows[system][static_cast<std::size_t>(in_.below(length))];
    auto go_to_value = [&] {
        note("go to 3," + std::to_string(system) + "," + std::to_string(value));
        call([&] { return d().go_to_position(group_value, system, value); });
        const byte_list sections = s().get_screen_sections();
        return std::find(sections.begin(), sections.end(), thresholds_section) != sections.end();
    };
    std::uint32_t switched = 0, selector = 0;
    if (go_to_value()) {
        const auto t = static_cast<std::uint8_t>(1 + in_.below(threshold_count));
        switched = item_id{thresholds_section, 0, t, threshold_field::mode};
        if (const int options = options_of(switched); options > 1) choose(switched, 1 + in_.below(options - 1));
        selector = item_id{thresholds_section, 0, t, in_.mostly() ? threshold_field::alarm : threshold_field::control};
        // The relays are the last four options.
        if (const int options = options_of(selector); options > 0)
            choose(selector, std::max(0, options - 1 - in_.below(relay_count)));
        if (in_.mostly()) type(item_id{thresholds_section, 0, t, threshold_field::level}, one_of(in_, chain_inputs::numbers));
    }
    relay_mode_change();
    if (switched == 0 || !in_.mostly() || !go_to_value()) return;
    choose(in_.mostly() ? selector : switched, 0);
}

void session::relay_mode_change()
{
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
    const std::uint32_t id = item_id{relays_section, 0, static_cast<std::uint8_t>(r + 1), relay_field::mode};
    if (const int options = options_of(id); options > 0) choose(id, in_.below(options));
    // A pulse output's totaliser, where the mode shows it.
    const std::uint32_t totaliser = item_id{relays_section, 0, static_cast<std::uint8_t>(r + 1), relay_field::totaliser};
    if (const int options = options_of(totaliser); options > 0) choose(totaliser, in_.below(options));
}

// A new value of an application given a symbol and confirmed, then a value of the application's added
// ones clicked with the secondary button: the question that removes it.
void session::value_removal_chain()
{
    if (const std::uint32_t value = added_value()) click(value, true);
}

// An added value of an application (mostly one just made) opened on its own screen: its kind chosen, then
// a unit typed for it or its formula changed in the formula pop-up.
void session::formula_chain()
{
    const std::uint32_t value = added_value();
    if (value == 0) return;
    click(value, false);
    const byte_list sections = s().get_screen_sections();
    const auto section = std::find_first_of(sections.begin(), sections.end(), std::begin(auxiliary_value_sections),
                                            std::end(auxiliary_value_sections));
    if (section == sections.end()) return;
    // Mostly a computed value, the last kind, which has a formula; another kind may have a unit typed.
    const std::uint32_t kind = item_id{*section, 0, 0, value_field::type};
    if (const int kinds = options_of(kind); kinds > 0) choose(kind, in_.mostly() ? kinds - 1 : in_.below(kinds));
    type(item_id{*section, 0, 0, value_field::typed_unit}, one_of(in_, sound_units));
    press(item_id{*section, 0, 0, value_field::change_formula});
}

// Mostly a new value of a main application made through the new-value pop-up, then one of the
// application's added values, mostly the last: its cell on the systems screen, 0 when it has none.
std::uint32_t session::added_value()
{
    go_to_group(group_systems_and_results);
    const auto a = static_cast<std::uint8_t>(1 + in_.below(main_application_count));
    if (in_.mostly()) press(item_id{systems_results_section, 0, a, systems_results_field::add_to_main});
    const int count = cells_of(item_id{systems_results_section, 0, a, systems_results_field::added_values});
    if (count == 0) return 0;
    const int cell = count - in_.below(count);
    return item_id{systems_results_section, static_cast<std::uint8_t>(cell), a, systems_results_field::added_values};
}

// The administrator's password and the website's, typed as users who mean it type them.
void session::password_chain()
{
    if (in_.mostly()) {
        go_to_group(group_administration);
        press(item_id{admin_section, 0, 0, admin_field::admin_password});
    }
    if (in_.mostly()) {
        go_to_group(group_other_settings);
        press(item_id{other_settings_section, 0, 0, other_settings_field::website_password});
    }
}

// The RS-485 port given to the modem, then the text messages' settings: the PIN, mobile numbers added,
// changed and removed, and the periodic report.
void session::text_messages_chain()
{
    go_to_group(group_other_settings);
    const std::uint32_t protocol = item_id{other_settings_section, 0, 0, other_settings_field::protocol};
    // Mostly the modem; now and then after the fastest rate, which only some protocols keep.
    if (!in_.mostly()) choose(item_id{other_settings_section, 0, 0, other_settings_field::baud_rate}, 1);
    choose(protocol, in_.mostly() ? option_index(protocol, "GSM") : in_.below(std::max(options_of(protocol), 1)));
    go_to_group(group_text_messages);
    if (in_.mostly()) press(item_id{text_messages_section, 0, 0, text_message_field::pin_check});
    type(item_id{text_messages_section, 0, 0, text_message_field::pin}, one_of(in_, chain_inputs::pins));
    for (int n = in_.below(3); n < 3; ++n)
        type(item_id{text_messages_section, 0, static_cast<std::uint8_t>(1 + in_.below(n + 1)), text_message_field::phone_number},
             one_of(in_, chain_inputs::phone_numbers));
    for (const std::uint8_t f : {text_message_field::report_sending, text_message_field::report_weekday,
                                 text_message_field::report_day, text_message_field::report_hour})
        if (const int options = options_of(item_id{text_messages_section, 0, 0, f}); options > 0 && in_.mostly())
            choose(item_id{text_messages_section, 0, 0, f}, in_.below(options));
}

// A digital input given a value, mostly the flow of an application that a configurator with a flowmeter
// has just made, then its mode set: a pulse input's weight and unit, a frequency input's two points, each
// a number that carries a second number.
void session::input_chain()
{
    if (in_.mostly()) {
        wish_ = {chain_inputs::liquid_in_one_point, in_.below(chain_inputs::flowmeter_count)};
        configure();
    }
    go_to_group(group_inputs);
    const int rows = d().derived().input_value_count;
    if (rows == 0) return;
    const int first_row = in_.below(rows);
    const auto input = static_cast<std::uint8_t>(1 + d().analog_input_count + in_.below(d().input_count - d().analog_input_count));
    const std::uint32_t mode = item_id{inputs_section, 0, input, input_field::mode};
    const std::uint32_t pulses = item_id{inputs_section, 0, input, input_field::pulses};
    const bool pulse = in_.mostly();
    // A row whose value takes pulses is a flow: the rows are tried from the last made.
    for (int k = 0; k < std::min(rows, 4); ++k) {
        const auto row = static_cast<std::uint8_t>(1 + (first_row + rows - k) % rows);
        choose(item_id{assignment_section, row, assignment_field::list_instance, assignment_field::rows}, input - 1);
        // The modes of a digital input: frequency, pulses, state.
        choose(mode, pulse ? 1 : in_.below(std::max(options_of(mode), 1)));
        if (!pulse || usable(flags_of(pulses))) break;
    }
    for (const std::uint8_t f : {input_field::pulses, input_field::pulse_amount, input_field::first_frequency,
                                 input_field::first_value, input_field::second_frequency, input_field::second_value})
        if (in_.mostly()) type(item_id{inputs_section, 0, input, f}, one_of(in_, chain_inputs::numbers));
    const std::uint32_t unit = item_id{inputs_section, 0, input, input_field::pulse_unit};
    if (const int options = options_of(unit); options > 0) choose(unit, in_.below(options));
}

// A totaliser of a value switched on, mostly one of the two that take a place, then mostly switched off
// again, which gives its place back; else chosen for the hourly archive.
void session::totaliser_chain()
{
    if (!go_to_value_with(totalisers_section)) return;
    const auto t = static_cast<std::uint8_t>(in_.mostly() ? 3 + in_.below(2) : 1 + in_.below(4));
    const std::uint32_t mode = item_id{totalisers_section, 0, t, totaliser_field::mode};
    const int options = options_of(mode);
    if (options < 2) return;
    choose(mode, 1 + in_.below(options - 1));
    if (in_.mostly()) return void(choose(mode, 0));
    // Else kept, and mostly recorded in the hourly archive.
    go_to_group(group_archives);
    const std::uint32_t list = item_id{archives_section, 0, 0, archive_field::hourly_totalisers};
    if (const int cells = cells_of(list); cells > 0)
        click(item_id{archives_section, static_cast<std::uint8_t>(1 + in_.below(cells)), 1, archive_field::hourly_totalisers}, false);
}

// An application's configurator walked from steam (alone, in a closed loop with its condensate, apart
// from it, or raising it) or a gas, so that the questions of the condensate and of a second pressure come;
// then a gas's density typed, mostly that of "Other ...", the last gas.
void session::configurator_chain()
{
    wish_ = {chain_inputs::first_steam_or_gas + in_.below(chain_inputs::steam_and_gas_answers), -1};
    const std::uint8_t section = configure();
    if (section == 0) return;
    const std::uint32_t gas = item_id{section, 0, 0, system_field::gas};
    if (const int gases = options_of(gas); gases > 0 && in_.mostly()) choose(gas, gases - 1);
    type(item_id{section, 0, 0, system_field::gas_density}, one_of(in_, chain_inputs::numbers));
}

// A flow element's type, mostly the one of a factor at design conditions, then numbers typed into its
// design state (a water below its boiling point, a steam above it) and its diameters.
void session::flow_element_chain()
{
    const byte_list sections = go_to_application();
    const auto section = std::find_first_of(sections.begin(), sections.end(), std::begin(flow_element_sections),
                                            std::end(flow_element_sections));
    if (section == sections.end()) return;
    const std::uint32_t type_list = item_id{*section, 0, 0, flow_element_field::type};
    if (const int types = options_of(type_list); types > 0 && in_.mostly())
        choose(type_list, in_.mostly() ? types - 1 : in_.below(types));
    for (int n = 1 + in_.below(3); n > 0; --n) {
        static constexpr std::uint8_t numbers[] = {flow_element_field::design_pressure, flow_element_field::design_temperature,
                                                   flow_element_field::orifice, flow_element_field::pipe};
        type(item_id{*section, 0, 0, numbers[in_.below(std::size(numbers))]}, one_of(in_, chain_inputs::numbers));
    }
}

// The configurator of an application opened from its screen and walked as wish_ says; the section of the
// application's screen, 0 when there is none.
std::uint8_t session::configure()
{
    const byte_list sections = go_to_application();
    if (sections.empty()) return 0;
    press(item_id{sections.front(), 0, 0, system_field::installation});
    return sections.front();
}

// The editor moved to a value of a system whose screen shows `section`: a few values are tried.
bool session::go_to_value_with(std::uint8_t section)
{
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    const int length = d().derived().row_length[system];
    if (length == 0) return false;
    const int first = in_.below(length);
    for (int k = 0; k < std::min(length, 3); ++k) {
        const std::uint8_t value = d().derived().value_rows[system][static_cast<std::size_t>((first + k) % length)];
        note("go to 3," + std::to_string(system) + "," + std::to_string(value));
        call([&] { return d().go_to_position(group_value, system, value); });
        const byte_list sections = s().get_screen_sections();
        if (std::find(sections.begin(), sections.end(), section) != sections.end()) return true;
    }
    return false;
}

// A text typed into a shown and enabled edit box and left, followed through the dispatcher.
bool session::type(std::uint32_t id, const std::string& text)
{
    if (!usable(flags_of(id))) return false;
    note(hex(id) + " type \"" + text + "\"");
    follow(call([&] { return s().set_item_text(id, text, 0, 0); }), shadow_.current());
    return true;
}

// The index of the option of a shown and enabled list that reads `text`; 0 when there is none.
int session::option_index(std::uint32_t id, const std::string& text)
{
    if (!usable(flags_of(id))) return 0;
    std::uint8_t chosen = 0;
    asking_ = true;
    const string_list options = s().get_option_list(chosen);
    asking_ = false;
    const auto found = std::find(options.begin(), options.end(), text);
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

// What a chain's user types into the pop-up it opened: a name and a password twice, a new value's
// symbol, the configurator's answers; mostly confirmed.
void session::guide_popup(int id)
{
    note("  guided");
    switch (id) {
    case popup_configurator: return guide_configurator();
    case popup_formula: return guide_formula();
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

// The configurator: the first answer the chain's wish, else a liquid, which leads to the medium step;
// there mostly the last user medium, else the import entry, whose medium comes with the import; the flow
// of a liquid in one point the chain's wish; then NEXT until complete.
void session::guide_configurator()
{
    constexpr std::uint8_t question = 3, back = 5, next = 6;
    const int depth = d().popups.count();
    const auto pick = [this](int n) { return in_.below(n); };
    const int first = wish_.first(pick);
    for (int turn = 0; turn < 8 && d().popups.count() == depth; ++turn) {
        const int options = options_of(item_id{0, 0, 0, question});
        if (options == 0) return;
        const int index = wish_.answer(turn, first, options, pick);
        // Now and then a step back first, where there is one.
        if (turn >= 2 && in_.below(8) == 7) popup_press(item_id{0, 0, 0, back});
        popup_choose(item_id{0, 0, 0, question}, index);
        if (d().popups.count() < depth) return;
        popup_press(item_id{0, 0, 0, next});
        // The import entry asks for a file; NEXT goes on with the medium it brought.
        if (turn == 1 && configurator_wish::liquid(first) && index == options - 1 && d().popups.count() == depth)
            popup_press(item_id{0, 0, 0, next});
    }
}

// The formula pop-up, mostly built from its keys as a user builds one: the formula shown cleared, a value
// (the first shown from one the input chooses), then mostly an operator and a digit; else a formula
// typed. Then OK.
void session::guide_formula()
{
    constexpr std::uint8_t text = 3, ok = 5, keys = 6, digits = 8;
    constexpr int value_keys = 56, operator_keys = 4, digit_keys = 10;
    if (in_.mostly()) {
        if (in_.mostly()) popup_text(item_id{0, 0, 0, text}, "");
        const int first = in_.below(value_keys);
        for (int k = 0; k < value_keys; ++k) {
            const std::uint32_t key = item_id{0, static_cast<std::uint8_t>(1 + (first + k) % value_keys), 0, keys};
            if (!usable(flags_of(key))) continue;
            popup_press(key);
            break;
        }
        if (in_.mostly()) {
            // Mostly "*": a value times a number keeps the value's unit.
            constexpr int times = 2;
            const int op = in_.mostly() ? times : in_.below(operator_keys);
            popup_press(item_id{0, static_cast<std::uint8_t>(value_keys + 1 + op), 0, keys});
            popup_press(item_id{0, static_cast<std::uint8_t>(1 + in_.below(digit_keys)), 0, digits});
        }
    } else {
        popup_text(item_id{0, 0, 0, text}, one_of(in_, sound_formulas));
    }
    popup_press(item_id{0, 0, 0, ok});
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
