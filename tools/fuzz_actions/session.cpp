#include "tools/fuzz_actions/session.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "model/file/file_layout.h"
#include "model/sett_fields.h"
#include "model/texts/device_texts.h"
#include "tests/model/saved_file_check.h"
#include "tools/fuzz_actions/start_documents.h"
#include "tools/fuzz_actions/typed_texts.h"

namespace {

constexpr int max_actions = 24;
constexpr int max_rounds = 12;       // answers a dispatcher follows for one action
constexpr int max_popup_turns = 10;  // edits in one pop-up before it is closed

// Reports of saved bytes read back, by language and bytes; cleared when full.
constexpr std::size_t read_back_cache_size = 256;
std::map<std::pair<int, byte_list>, std::string> read_back_cache;
// Runs that opened each start document in each language.
long started[fixed_start_count][device_language_count];

bool known_final_answer(int answer)
{
    switch (answer) {
    case answer_nothing: case answer_value_changed: case answer_items_changed: case answer_structure:
    case answer_popup_closed: case answer_popup_refresh: case answer_popup_rebuild:
        return true;
    default:
        return false;
    }
}

// The instances a section's items reach, 0 included: most number six at the most; the inputs number
// twelve, the text messages' mobile numbers ten and the administrator's protected commands nine.
int instances_of(std::uint8_t section)
{
    switch (section) {
    case 42: return 13;
    case 49: return 11;
    case 56: return 10;
    default: return 7;
    }
}

}  // namespace

void session::run()
{
    start_document start = open_start_document(in_);
    language_ = start.language;
    note(start.fixed >= 0 ? "start " + std::to_string(start.fixed) : std::string("start from a damaged file"));
    doc_ = std::move(start.document);
    if (!doc_ && start.fixed < 0) {
        require(messages_ <= 1, "a refused file shows one message");
        return;
    }
    require(doc_ != nullptr, "the document opens");
    shadow_.start(d(), bytes());
    // A fixed start is the same in every run: checked in the first run that opens it.
    if (start.fixed < 0 || started[start.fixed][language_]++ == 0) check_document();
    for (int n = 0; n < max_actions && !in_.done(); ++n) {
        action();
        require(d().popups.empty(), "no pop-up is left open");
        check_document();
    }
    undo_everything();
    if (show_road) {
        for (const std::string& step : road_) std::fprintf(stderr, "  %s\n", step.c_str());
        std::fprintf(stderr, "--\n");
    }
}

bool session::message(const std::string& text, int kind)
{
    require(!asking_, "a refresh shows no message");
    require(kind == message_ok || kind == message_yes_no, "a message box is a message or a question");
    ++messages_;
    note("  message \"" + text.substr(0, 40) + "\"");
    if (kind == message_ok) return true;
    const bool yes = in_.mostly();
    note(yes ? "  yes" : "  no");
    return yes;
}

void session::broken(const std::string& promise)
{
    std::fprintf(stderr, "broken promise: %s\nroad:\n", promise.c_str());
    for (const std::string& step : road_) std::fprintf(stderr, "  %s\n", step.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

void session::require(bool promise, const char* what)
{
    if (!promise) broken(what);
}

void session::require_none(const std::string& faults)
{
    if (!faults.empty()) broken(faults);
}

// The file bytes; saving here is only a look, so the document keeps its count of changes.
byte_list session::bytes()
{
    const std::int32_t changes = d().changes();
    byte_list saved = s().save_file();
    d().set_changes(changes);
    return saved;
}

// What a control asks before it shows an item.
std::uint8_t session::flags_of(std::uint32_t id)
{
    asking_ = true;
    const std::uint8_t flags = ask_item(s(), id).flags;
    asking_ = false;
    return flags;
}

int session::options_of_current()
{
    std::uint8_t chosen = 0;
    asking_ = true;
    const int n = static_cast<int>(s().get_option_list(chosen).size());
    asking_ = false;
    return n;
}

// The live report against the report of the saved bytes read back. Reading back is a function of
// the bytes and the language, so bytes already read back in an earlier run (the start documents, and
// the states of common first actions) are taken from a cache.
void session::check_document()
{
    const byte_list& saved = shadow_.current();
    require(saved == bytes(), "nothing changes the settings between calls");
    if (saved != checked_bytes_) {
        auto key = std::make_pair(language_, saved);
        auto known = read_back_cache.find(key);
        if (known == read_back_cache.end()) {
            std::string report;
            require_none(read_back_faults(saved, &report));
            if (read_back_cache.size() >= read_back_cache_size) read_back_cache.clear();
            known = read_back_cache.emplace(std::move(key), std::move(report)).first;
        }
        file_report_ = known->second;
        checked_bytes_ = saved;
    }
    require_none(report_faults(s().export_text(), file_report_));
    // The rest of what a document tells about itself, asked as a refresh asks.
    asking_ = true;
    const int usage = s().get_usage_mask();
    require((usage & ~7) == 0 && (usage & 6) != 6, "the usage mask is bit 0 and the number of an output in bits 1 and 2");
    s().get_model_type();
    s().is_from_older_version();
    asking_ = false;
}

std::string session::hex(std::uint32_t id)
{
    char text[12];
    std::snprintf(text, sizeof text, "%08x", id);
    return text;
}

void session::action()
{
    const int b = in_.byte();
    // The top bytes start a chain: steps that reach a state only in this order, cheap to find in one
    // byte rather than in a dozen.
    if (b >= 256 - chain_count) return chain(b - (256 - chain_count));
    switch (b % 12) {
    case 0: case 1: case 2: return screen_item();
    case 3: return command();
    case 4: return undo_or_redo();
    case 5: return move();
    case 6: return relay_choice();
    case 7: return media();
    case 8: {
        const int k = in_.below(4);
        return k == 0 ? any_item() : k == 1 ? out_of_turn() : greyed_item();
    }
    case 9: return save();
    default: return open_popup();
    }
}

// An item that the present screen shows and enables: from a section of the screen and an instance
// and field, the first such item at or after them; in a grid, one of its cells.
void session::screen_item()
{
    const byte_list sections = s().get_screen_sections();
    if (sections.empty()) return;
    const std::uint8_t section = sections[static_cast<std::size_t>(in_.below(static_cast<int>(sections.size())))];
    const int instances = instances_of(section);
    const int first = in_.below(instances * 128);
    for (int k = 0; k < instances * 128; ++k) {
        const int at = (first + k) % (instances * 128);
        const std::uint32_t id = item_id{section, 0, static_cast<std::uint8_t>(at / 128), static_cast<std::uint8_t>(at % 128)};
        if (!usable(flags_of(id))) continue;
        return act(in_cell(id));
    }
}

// The item, or one cell of its grid.
std::uint32_t session::in_cell(std::uint32_t id)
{
    asking_ = true;
    const byte_list rows = s().get_grid_layout();
    asking_ = false;
    if (rows.empty() || in_.byte() % 4 == 0) return id;
    const int row = in_.below(static_cast<int>(std::min<std::size_t>(rows.size(), 16)));
    const int cells = rows[static_cast<std::size_t>(row)];
    if (cells == 0) return id;
    const item_id base = item_id::unpack(id);
    return item_id{base.section, static_cast<std::uint8_t>(1 + in_.below(cells)), static_cast<std::uint8_t>(row + 1), base.field};
}

// What a control does with its item: a list chooses, an edit box sends a text, anything else is pressed
// or clicked; now and then a control does what its kind does not.
void session::act(std::uint32_t id)
{
    const std::uint8_t flags = flags_of(id);
    const int options = options_of_current();
    int how = in_.byte() % 8;
    if (options == 0 && (flags & item_editable) && how < 5) how = 8;
    else if (options == 0 && how < 5) how = 5 + how % 2;
    const byte_list before = shadow_.current();
    int answer = answer_nothing;
    switch (how) {
    case 0: case 1: case 2: case 3: case 4: {
        const int b = in_.byte();
        const int index = b < 240 ? b % std::max(options, 1) : options + b - 240;
        note(hex(id) + " choose " + std::to_string(index) + " of " + std::to_string(options));
        answer = call([&] { return s().choose_option(id, static_cast<std::uint8_t>(index)); });
        break;
    }
    case 5: note(hex(id) + " press"); answer = call([&] { return s().press_item(id); }); break;
    case 6: case 7: {
        const bool secondary = how == 7;
        if (in_.byte() % 4 == 0) {
            const auto x = static_cast<std::uint8_t>(in_.below(160)), y = static_cast<std::uint8_t>(in_.below(80));
            note(hex(id) + " picture " + std::to_string(x) + "," + std::to_string(y));
            answer = call([&] { return s().click_picture(id, secondary, x, y); });
        } else {
            note(hex(id) + (secondary ? " secondary click" : " click"));
            answer = call([&] { return s().click_item(id, secondary); });
        }
        break;
    }
    default: {
        asking_ = true;
        const std::string text = in_.byte() % 8 == 0 ? s().get_edit_text() : typed_text(in_);
        asking_ = false;
        note(hex(id) + " type \"" + text.substr(0, 40) + "\" (" + std::to_string(text.size()) + ")");
        answer = call([&] { return s().set_item_text(id, text, in_.below(8), in_.below(8)); });
    }
    }
    follow(answer, before);
}

// The dispatcher: questions, file requests and pop-ups, until a final answer is left. `before` are the
// bytes before the call that gave the answer.
int session::follow(int answer, const byte_list& before, int serial)
{
    for (int round = 0; round < max_rounds && is_dispatched(answer); ++round) {
        if (answer == answer_question) {
            asking_ = true;
            const string_list answers = s().get_answer_list();
            asking_ = false;
            require(!answers.empty(), "a question has answers");
            const int b = in_.byte();
            if (b % 4 == 3) {
                note("  no answer");
                return answer_nothing;
            }
            const int n = b < 240 ? (b >> 2) % static_cast<int>(answers.size()) : static_cast<int>(answers.size()) + b % 4;
            note("  answer " + std::to_string(n) + " of " + std::to_string(answers.size()));
            answer = call([&] { return s().run_command(answer_command(n)); });
        } else if (answer == answer_import) {
            require(d().import != nullptr, "an import answer has its request");
            if (in_.byte() % 8 == 0) {
                note("  no file");
                return answer_nothing;
            }
            const std::string text = import_file_text(in_, d().import->kind == import_medium, serial);
            note("  file (" + std::to_string(text.size()) + ") \"" + text.substr(0, 60) + "\"");
            const bool in_popup = !d().popups.empty();
            answer = call([&] { return s().import_file(byte_list(text.begin(), text.end())); });
            if (in_popup && answer != answer_nothing) medium_kept_ = true;
        } else {
            answer = use_popup(answer, before);
        }
    }
    require(!is_dispatched(answer) || answer == answer_question || answer == answer_import,
            "the dispatcher ends with a final answer");
    require(is_dispatched(answer) || known_final_answer(answer), "an answer is one of the codes a call gives");
    return answer;
}

// A modal dialog: its fields used until it finishes, or closed by its close box.
int session::use_popup(int id, const byte_list& before)
{
    popup* top = d().popups.top();
    require(top != nullptr && top->popup_id() == id, "the pop-up answered is the one on top");
    const int depth = d().popups.count();
    note("  pop-up " + std::to_string(id));
    const bool kept_before = medium_kept_;
    medium_kept_ = false;
    int answer = answer_nothing;
    if (guided_) {
        // A chain fills the pop-up as a user who means it would, then the turns go on as they come.
        guide_popup(id);
        if (d().popups.count() < depth) {
            medium_kept_ = kept_before || medium_kept_;
            return last_popup_answer_;
        }
    }
    for (int turn = 0; turn < max_popup_turns; ++turn) {
        const int b = in_.byte();
        if (b % 8 == 7) break;
        std::uint32_t field;
        if (b % 8 == 6) {
            field = item_id{0, 0, 0, confirm_field(id)};
        } else {
            const auto f = static_cast<std::uint8_t>(3 + (b >> 3) % 13);
            const bool grid = id == popup_formula && (f == 6 || f >= 8);
            field = item_id{0, static_cast<std::uint8_t>(grid ? 1 + in_.below(64) : 0), 0, f};
        }
        if (!usable(flags_of(field))) {
            // Now and then the field is sent what it does not take, or a call comes out of turn.
            if (b >= 192) refused_action(field, "of the pop-up, not shown and enabled");
            else if (b >= 160) out_of_turn();
            continue;
        }
        act_in_popup(field);
        if (d().popups.count() < depth) {
            medium_kept_ = kept_before || medium_kept_;
            return last_popup_answer_;
        }
    }
    // Escape or the close box; nested pop-ups were closed by their own turns.
    require(d().popups.count() == depth, "only the pop-up's own nested pop-ups open and close in its turns");
    note("  close");
    answer = call([&] { return s().run_command(command_close_popup); });
    require(answer == answer_popup_closed, "closing a pop-up answers 4");
    const byte_list after = bytes();
    if (medium_kept_) {
        // A medium imported inside the configurator stays; the rest is as before.
        const std::size_t tail = users_block_size + image_file_size;
        require(after.size() >= tail && before.size() >= tail &&
                    std::equal(after.end() - tail, after.end(), before.end() - tail),
                "a cancelled pop-up leaves the settings as before it opened");
    } else {
        require(after == before, "a cancelled pop-up leaves the file bytes as before it opened");
    }
    medium_kept_ = kept_before || medium_kept_;
    return answer;
}

// One field of the top pop-up: a list chooses, an edit box takes a text, anything else is pressed.
void session::act_in_popup(std::uint32_t field)
{
    const std::uint8_t flags = flags_of(field);
    const int options = options_of_current();
    const byte_list before = bytes();
    int answer;
    if (options > 0 && in_.byte() % 8 != 0) {
        const int b = in_.byte();
        const int index = b < 240 ? b % options : options + b - 240;
        note("  " + hex(field) + " choose " + std::to_string(index) + " of " + std::to_string(options));
        answer = call([&] { return s().choose_option(field, static_cast<std::uint8_t>(index)); });
    } else if (flags & item_editable) {
        const std::string text = typed_text(in_);
        note("  " + hex(field) + " type \"" + text.substr(0, 40) + "\" (" + std::to_string(text.size()) + ")");
        answer = call([&] { return s().set_item_text(field, text, in_.below(8), in_.below(8)); });
    } else {
        note("  " + hex(field) + " press");
        answer = call([&] { return s().press_item(field); });
    }
    last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
}

// Any item id at all: unless the screen shows and enables it, it answers 0 and changes nothing.
void session::any_item()
{
    const std::uint8_t section = in_.byte() % 2 ? static_cast<std::uint8_t>(20 + in_.below(44)) : in_.byte();
    const std::uint32_t id = item_id{section, in_.byte(), in_.byte(), in_.byte()};
    if (usable(flags_of(id))) return act(id);
    refused_action(id, "not shown and enabled");
}

// A field of the screen that is shown but disabled, mostly, or hidden: a user clicks a greyed control now
// and then, and a hidden one may still be reached through its window.
void session::greyed_item()
{
    const byte_list sections = s().get_screen_sections();
    if (sections.empty()) return;
    const std::uint8_t section = sections[static_cast<std::size_t>(in_.below(static_cast<int>(sections.size())))];
    const bool greyed = in_.mostly();
    const int instances = instances_of(section);
    const int first = in_.below(instances * 128);
    std::uint32_t hidden = 0;
    for (int k = 0; k < instances * 128; ++k) {
        const int at = (first + k) % (instances * 128);
        if (!section_has_field(section, at % 128)) continue;
        const std::uint32_t id = item_id{section, 0, static_cast<std::uint8_t>(at / 128), static_cast<std::uint8_t>(at % 128)};
        const std::uint8_t flags = flags_of(id);
        if (usable(flags)) continue;
        if (!greyed || (flags & item_shown)) return refused_action(id, flags & item_shown ? "greyed" : "hidden");
        if (hidden == 0) hidden = id;
    }
    if (hidden != 0) refused_action(hidden, "hidden");
}

// What a control would send for an item that does not take it: a choice, a text, a press or a click.
void session::refused_action(std::uint32_t id, const std::string& what)
{
    const int how = in_.below(5);
    switch (how) {
    case 0: {
        const std::uint8_t index = in_.byte();
        return refused(hex(id) + " " + what + ", choose " + std::to_string(index),
                       [&] { return s().choose_option(id, index); });
    }
    case 1: {
        const std::string text = typed_text(in_);
        return refused(hex(id) + " " + what + ", type \"" + text.substr(0, 40) + "\"",
                       [&] { return s().set_item_text(id, text, 0, 0); });
    }
    case 2: return refused(hex(id) + " " + what + ", press", [&] { return s().press_item(id); });
    case 3: {
        const bool secondary = in_.byte() % 2;
        return refused(hex(id) + " " + what + ", click", [&] { return s().click_item(id, secondary); });
    }
    default: {
        const auto x = static_cast<std::uint8_t>(in_.below(160)), y = static_cast<std::uint8_t>(in_.below(80));
        return refused(hex(id) + " " + what + ", picture", [&] { return s().click_picture(id, false, x, y); });
    }
    }
}

// Calls that come out of turn: an answer with no question pending, closing a pop-up when none is open,
// an import that nobody asked for.
void session::out_of_turn()
{
    switch (in_.below(3)) {
    case 0: {
        if (d().question) return;
        const int n = in_.below(8);
        return refused("answer " + std::to_string(n) + " with no question",
                       [&] { return s().run_command(answer_command(n)); });
    }
    case 1:
        if (!d().popups.empty()) return;
        return refused("close with no pop-up", [&] { return s().run_command(command_close_popup); });
    default: {
        if (d().import) return;
        const std::string text = import_file_text(in_, in_.byte() % 2, 0);
        return refused("file (" + std::to_string(text.size()) + ") that nobody asked for",
                       [&] { return s().import_file(byte_list(text.begin(), text.end())); });
    }
    }
}

void session::command()
{
    std::uint8_t mode = 0;
    const byte_list buttons = s().get_navigation_state(mode);
    const int b = in_.byte();
    std::uint8_t code;
    if (d().wizard) {
        code = b % 8 == 0 ? command_wizard_back : b % 8 == 7 ? command_wizard_finish : command_wizard_next;
    } else {
        const int k = b % 14;
        if (k < 11) code = go_to_group_command(k + 1);
        else if (k < 13) code = k == 11 ? command_back : command_forward;
        else code = static_cast<std::uint8_t>(15 + in_.below(113));   // no command
    }
    // The shell never sends a command whose button is disabled; now and then one is sent all the same.
    // Back and forward without a step, the wizard's ends and codes that are no command do nothing.
    const bool disabled = code < buttons.size() && buttons[code] == button_disabled;
    if (disabled && b < 224) return;
    const bool ignored = (disabled && code < command_first_group) || (!d().wizard && code > command_last_group);
    note("command " + std::to_string(code));
    const int answer = call([&] { return s().run_command(code); });
    if (ignored) require(answer == answer_nothing, "a command of a disabled button or no command does nothing");
}

void session::undo_or_redo()
{
    if (d().wizard) return command();
    const int b = in_.byte() % 4;
    const int times = b == 3 ? undo_step_limit : 1;
    for (int i = 0; i < times; ++i) {
        if (b == 2) {
            if (d().undo().redo_count == 0) return;
            note("redo");
            s().run_command(command_redo);
            require_none(shadow_.after_redo(d(), bytes()));
        } else {
            if (d().undo().undo_count == 0) return;
            note("undo");
            s().run_command(command_undo);
            require_none(shadow_.after_undo(d(), bytes()));
        }
        require_none(relay_usage_faults(d()));
    }
}

// What a value list or the system selector does: the editor moves to a system or a value.
void session::move()
{
    if (d().wizard) return command();
    const auto group = static_cast<std::uint8_t>(in_.byte() % 2 ? group_value : group_application);
    const auto system = static_cast<std::uint8_t>(in_.below(application_count));
    const int length = d().derived().row_length[system];
    const std::uint8_t value = length > 0 ? d().derived().value_rows[system][static_cast<std::size_t>(in_.below(length))]
                                          : keep_position;
    note("go to " + std::to_string(group) + "," + std::to_string(system) + "," + std::to_string(value));
    call([&] { return d().go_to_position(group, system, value); });
}

// The editor moved to a main application that the input chooses; the sections of its screen.
byte_list session::go_to_application()
{
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    note("go to 2," + std::to_string(system));
    call([&] { return d().go_to_position(group_application, system, keep_position); });
    return s().get_screen_sections();
}

void session::go_to_group(int group)
{
    note("command " + std::to_string(go_to_group_command(group)));
    call([&] { return s().run_command(go_to_group_command(group)); });
}

// A relay chosen through a selector, or a relay's mode changed.
void session::relay_choice()
{
    if (d().wizard) return screen_item();
    static constexpr std::uint8_t threshold_fields[] = {3, 6, 7};
    static constexpr std::uint8_t input_fields[] = {3, 4, 32, 33, 48, 49, 64, 65};
    static constexpr std::uint8_t steam_fields[] = {7, 9, 10};
    std::uint32_t id = 0;
    switch (in_.below(4)) {
    case 0: {
        move_to_value();
        const byte_list sections = s().get_screen_sections();
        if (std::find(sections.begin(), sections.end(), 39) == sections.end()) return;
        id = item_id{39, 0, static_cast<std::uint8_t>(1 + in_.below(threshold_count)),
                     threshold_fields[in_.below(std::size(threshold_fields))]};
        break;
    }
    case 1:
        go_to_group(group_inputs);
        id = item_id{42, 0, static_cast<std::uint8_t>(1 + in_.below(d().input_count)),
                     input_fields[in_.below(std::size(input_fields))]};
        break;
    case 2:
        go_to_group(group_relays);
        id = item_id{50, 0, static_cast<std::uint8_t>(1 + in_.below(relay_count)), static_cast<std::uint8_t>(3 + in_.below(4))};
        break;
    default: {
        const byte_list sections = go_to_application();
        if (sections.empty()) return;
        id = item_id{sections.front(), 0, 0, steam_fields[in_.below(std::size(steam_fields))]};
    }
    }
    if (usable(flags_of(id))) act(id);
}

void session::move_to_value()
{
    const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
    const int length = d().derived().row_length[system];
    if (length == 0) return;
    const std::uint8_t value = d().derived().value_rows[system][static_cast<std::size_t>(in_.below(length))];
    note("go to 3," + std::to_string(system) + "," + std::to_string(value));
    call([&] { return d().go_to_position(group_value, system, value); });
}

// The media screen: a batch of imports of one kind, or a record of either list removed.
void session::media()
{
    if (d().wizard) return screen_item();
    go_to_group(group_media);
    constexpr std::uint8_t add_medium = 4, add_characteristic = 6, media_list = 3, characteristics_list = 5;
    const int b = in_.byte();
    if (b % 2 == 0) {
        const int count = 1 + in_.below(20);
        const std::uint32_t id = item_id{55, 0, 0, b % 4 == 0 ? add_medium : add_characteristic};
        for (int serial = 0; serial < count; ++serial) {
            note(hex(id) + " press, file " + std::to_string(serial));
            follow(call([&] { return s().press_item(id); }), shadow_.current(), serial);
        }
        return;
    }
    const std::uint8_t list = b % 4 == 1 ? media_list : characteristics_list;
    flags_of(item_id{55, 0, 0, list});
    asking_ = true;
    const byte_list rows = s().get_grid_layout();
    asking_ = false;
    if (rows.empty() || rows[0] == 0) return;
    const std::uint32_t id = item_id{55, static_cast<std::uint8_t>(1 + in_.below(rows[0])), 1, list};
    note(hex(id) + " click");
    follow(call([&] { return s().click_item(id, in_.byte() % 2); }), shadow_.current());
}

void session::save()
{
    const bool read_back = in_.byte() % 2;
    note(read_back ? "save and read back" : "save");
    const byte_list saved = s().save_file();
    if (!read_back) {
        require(!s().is_modified(), "a saved document is unmodified");
        shadow_.saved();
        return;
    }
    doc_ = read_settings_file(saved);
    require(doc_ != nullptr, "a saved file reads back");
    shadow_.start(d(), bytes());
    require(shadow_.current() == saved, "a file read back saves the same bytes");
}

// The buttons that open a pop-up: an application's installation, a new value of an application, the
// administrator's and the website's passwords, a new user.
void session::open_popup()
{
    if (d().wizard) return screen_item();
    std::uint32_t id = 0;
    switch (in_.below(5)) {
    case 0: {
        const byte_list sections = go_to_application();
        if (sections.empty()) return;
        id = item_id{sections.front(), 0, 0, 5};
        break;
    }
    case 1: {
        go_to_group(group_systems_and_results);
        const int a = in_.below(application_count);
        id = a < main_application_count ? item_id{22, 0, static_cast<std::uint8_t>(a + 1), 7}
                                        : item_id{22, 0, static_cast<std::uint8_t>(a - 2), 10};
        break;
    }
    case 2: go_to_group(group_administration); id = item_id{56, 0, 0, 6}; break;
    case 3: go_to_group(group_administration); id = item_id{56, 0, 0, 8}; break;
    default: go_to_group(group_other_settings); id = item_id{54, 0, 0, 38}; break;
    }
    if (!usable(flags_of(id))) return;
    note(hex(id) + " press");
    follow(call([&] { return s().press_item(id); }), shadow_.current());
}

// Every step undone, back to the start's bytes when the ring still holds them, and redone.
void session::undo_everything()
{
    if (d().wizard) return;
    note("undo everything");
    while (d().undo().undo_count > 0) {
        s().run_command(command_undo);
        require_none(shadow_.after_undo(d(), bytes()));
    }
    if (shadow_.holds_the_start()) require(shadow_.current() == shadow_.start_bytes(), "undo goes back to the start");
    while (d().undo().redo_count > 0) {
        s().run_command(command_redo);
        require_none(shadow_.after_redo(d(), bytes()));
    }
    require_none(relay_usage_faults(d()));
    check_document();
}

// The field of each pop-up that finishes it.
std::uint8_t session::confirm_field(int popup)
{
    switch (popup) {
    case popup_configurator: return 6;
    case popup_new_value: return 11;
    case popup_formula: return 5;
    default: return 7;
    }
}

bool session::is_dispatched(int answer) { return answer == answer_question || answer == answer_import || is_popup_answer(answer); }
