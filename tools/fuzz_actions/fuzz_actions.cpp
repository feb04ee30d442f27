// Fuzz target of sequences of actions through sett, as the screens and their dispatcher send them, on new
// metric and imperial settings and on the typical settings files. The input's first bytes choose the
// document and the language; the rest is read as a series of actions (at most max_actions):
//   - an action on an item that the screen shows and enables: an option by index (now and then past the
//     list's end), a text from a table of valid and hostile texts, a press, a click or a picture click;
//   - the same on an item of any id at all, which must answer 0 and change nothing unless it is shown
//     and enabled;
//   - wizard and toolbar commands, "Go to", undo and redo, and moves to a system or value;
//   - relay choices through every selector that owns one (thresholds, inputs' reactions, the steam state
//     group) and the relays' own modes;
//   - the media screen's imports (a batch of files made to order, to reach the limits of the block) and
//     the removal of its records;
//   - the buttons that open pop-ups; Save, and Save with the file read back as a new document;
//   - chains that put together in one action what random actions seldom do: a user made and its name
//     clicked (the user's question, the name-and-password pop-up), a value placed in a main screen's row
//     and the row clicked with the secondary button, a medium imported and the configurator walked with
//     it (or importing it itself) before a medium is removed, an input's characteristic read from a file
//     before a characteristic is removed, a threshold given a relay before a relay's mode is changed, a
//     new value made before an added value is removed. The pop-ups a chain opens are filled as a user who
//     means it would (a name, a password twice, a symbol, the configurator's answers), then used as any.
// Questions are answered with any index or left unanswered, the message box says Yes or No, a requested
// file is a made-to-order or raw medium or characteristic file or none, and a pop-up gets field edits
// until it is confirmed or cancelled.
//
// Besides the sanitizers' findings the target stops on a broken promise, after every call: an answer code
// that no call gives, a message shown while the screens only ask, a pop-up left open, a cancelled pop-up
// that leaves other bytes than before it opened, a change without an undo step (or an undo step without a
// change), undo or redo that does not bring back the bytes of the step it reaches, a modified mark that
// does not say whether the document stands where it was saved, relay usage counters unlike a recount, and
// a saved file that does not read back to the same bytes and the same report as the live document's. At
// the end every step is undone (back to the start's bytes, when the ring still holds them) and redone.
//
// Built by ./test.sh in its clang build (build/test); run, here for five minutes:
//
//   build/test/tools/fuzz_actions/fuzz_actions -max_total_time=300 -max_len=512 -timeout=30 \
//       -dict=tools/fuzz_actions/actions.dict build/fuzz/actions_corpus tools/fuzz_actions/seeds
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/file/file_layout.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"
#include "tests/model/relay_usage.h"
#include "tests/model/saved_file_check.h"
#include "tools/fuzz_actions/byte_reader.h"
#include "tools/fuzz_actions/typed_texts.h"
#include "tools/fuzz_actions/undo_shadow.h"

namespace {

constexpr int max_actions = 24;
constexpr int max_rounds = 12;       // answers a dispatcher follows for one action
constexpr int max_popup_turns = 10;  // edits in one pop-up before it is closed
// The action bytes from first_chain_byte on start a chain (see session::chain).
constexpr int chain_count = 6;
constexpr int first_chain_byte = 256 - chain_count;

// What a chain's user types: user names, passwords (some too short, too long or too simple for the
// rules) and symbols of new values.
const char* const sound_names[] = {"Jan", "Anna", "Ewa", "Zofia", "Abcdefghijk"};
const char* const sound_passwords[] = {"1234", "24681", "135792", "9876543", "11111", "12"};
const char* const sound_symbols[] = {"E", "Q2", "Tx", "V1", "Z9"};

const char* const typical_names[] = {"typical_0_tervin_metric",     "typical_1_tervin_imperial",
                                     "typical_2_korvex_b_metric",   "typical_3_korvex_b_imperial",
                                     "typical_4_orifice_metric",    "typical_5_orifice_imperial"};
std::vector<byte_list> typical_files;

// Reports of saved bytes read back, by language and bytes; cleared when full.
constexpr std::size_t read_back_cache_size = 256;
std::map<std::pair<int, byte_list>, std::string> read_back_cache;
// Runs that opened each start document in each language.
long started[8][device_language_count];

// The field of each pop-up that finishes it.
std::uint8_t confirm_field(int popup)
{
    switch (popup) {
    case popup_configurator: return 6;
    case popup_new_value: return 11;
    case popup_formula: return 5;
    default: return 7;
    }
}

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

bool is_dispatched(int answer) { return answer == answer_question || answer == answer_import || is_popup_answer(answer); }

class session;
session* serving = nullptr;
// K316_SHOW_ROAD=1 prints each run's actions, to see what a corpus reaches.
bool show_road = false;

class session {
public:
    explicit session(byte_reader& in) : in_(in) {}

    void run()
    {
        const int start = in_.below(2 + static_cast<int>(typical_files.size()));
        language_ = in_.below(device_language_count);
        select_device_language(language_);
        note("start " + std::to_string(start));
        doc_ = start < 2 ? new_settings(start == 0 ? settings_type_metric : settings_type_imperial)
                         : read_settings_file(typical_files[static_cast<std::size_t>(start - 2)]);
        require(doc_ != nullptr, "the document opens");
        shadow_.start(d(), bytes());
        // A start document is the same in every run: checked in the first run that opens it.
        if (started[start][language_]++ == 0) check_document();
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

    bool message(const std::string& text, int kind)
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

private:
    sett& s() { return *doc_; }
    sett_qr7& d() { return static_cast<sett_qr7&>(*doc_); }

    void note(std::string what) { road_.push_back(std::move(what)); }

    [[noreturn]] void broken(const std::string& promise)
    {
        std::fprintf(stderr, "broken promise: %s\nroad:\n", promise.c_str());
        for (const std::string& step : road_) std::fprintf(stderr, "  %s\n", step.c_str());
        std::fflush(stderr);
        __builtin_trap();
    }
    void require(bool promise, const char* what)
    {
        if (!promise) broken(what);
    }
    void require_none(const std::string& faults)
    {
        if (!faults.empty()) broken(faults);
    }

    // The file bytes; saving here is only a look, so the document keeps its count of changes.
    byte_list bytes()
    {
        const std::int32_t changes = d().changes();
        byte_list saved = s().save_file();
        d().set_changes(changes);
        return saved;
    }

    // A call that may change the settings: afterwards, when no pop-up is open, the change is one undo
    // step and the relays count what uses them.
    template <class Call>
    int call(Call&& run)
    {
        const int answer = run();
        if (d().popups.empty()) {
            require_none(shadow_.after_call(d(), bytes()));
            require_none(relay_usage_faults(d()));
        }
        return answer;
    }

    // What a control asks before it shows an item.
    std::uint8_t flags_of(std::uint32_t id)
    {
        asking_ = true;
        const std::uint8_t flags = ask_item(s(), id).flags;
        asking_ = false;
        return flags;
    }
    static bool usable(std::uint8_t flags) { return (flags & (item_shown | item_enabled)) == (item_shown | item_enabled); }

    int options_of_current()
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
    void check_document()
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
    }

    static std::string hex(std::uint32_t id)
    {
        char text[12];
        std::snprintf(text, sizeof text, "%08x", id);
        return text;
    }

    // ---- actions ----

    void action()
    {
        const int b = in_.byte();
        // The top bytes start a chain: steps that reach a state only in this order, cheap to find in one
        // byte rather than in a dozen.
        if (b >= first_chain_byte) return chain(b - first_chain_byte);
        switch (b % 12) {
        case 0: case 1: case 2: return screen_item();
        case 3: return command();
        case 4: return undo_or_redo();
        case 5: return move();
        case 6: return relay_choice();
        case 7: return media();
        case 8: return any_item();
        case 9: return save();
        default: return open_popup();
        }
    }

    // An item that the present screen shows and enables: from a section of the screen and an instance
    // and field, the first such item at or after them; in a grid, one of its cells.
    void screen_item()
    {
        const byte_list sections = s().get_screen_sections();
        if (sections.empty()) return;
        const std::uint8_t section = sections[static_cast<std::size_t>(in_.below(static_cast<int>(sections.size())))];
        const int instances = section == 42 ? 13 : 7;
        const int first = in_.below(instances * 128);
        for (int k = 0; k < instances * 128; ++k) {
            const int at = (first + k) % (instances * 128);
            const std::uint32_t id = item_id{section, 0, static_cast<std::uint8_t>(at / 128), static_cast<std::uint8_t>(at % 128)};
            if (!usable(flags_of(id))) continue;
            return act(in_cell(id));
        }
    }

    // The item, or one cell of its grid.
    std::uint32_t in_cell(std::uint32_t id)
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
    void act(std::uint32_t id)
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
    int follow(int answer, const byte_list& before, int serial = 0)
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
    int use_popup(int id, const byte_list& before)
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
            if (!usable(flags_of(field))) continue;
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
    void act_in_popup(std::uint32_t field)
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
    void any_item()
    {
        const std::uint8_t section = in_.byte() % 2 ? static_cast<std::uint8_t>(20 + in_.below(44)) : in_.byte();
        const std::uint32_t id = item_id{section, in_.byte(), in_.byte(), in_.byte()};
        if (usable(flags_of(id))) return act(id);
        const int how = in_.below(4);
        note(hex(id) + " hidden or disabled, action " + std::to_string(how));
        const int messages = messages_;
        int answer;
        switch (how) {
        case 0: answer = call([&] { return s().choose_option(id, in_.byte()); }); break;
        case 1: {
            const std::string text = typed_text(in_);
            answer = call([&] { return s().set_item_text(id, text, 0, 0); });
            break;
        }
        case 2: answer = call([&] { return s().press_item(id); }); break;
        default: answer = call([&] { return s().click_item(id, in_.byte() % 2); }); break;
        }
        if (answer != answer_nothing || messages_ != messages)
            broken("an item that is not shown and enabled takes no action: it answered " + std::to_string(answer));
    }

    void command()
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

    void undo_or_redo()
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
    void move()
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

    void go_to_group(int group)
    {
        note("command " + std::to_string(go_to_group_command(group)));
        call([&] { return s().run_command(go_to_group_command(group)); });
    }

    // A relay chosen through a selector, or a relay's mode changed.
    void relay_choice()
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
            const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
            note("go to 2," + std::to_string(system));
            call([&] { return d().go_to_position(group_application, system, keep_position); });
            const byte_list sections = s().get_screen_sections();
            if (sections.empty()) return;
            id = item_id{sections.front(), 0, 0, steam_fields[in_.below(std::size(steam_fields))]};
        }
        }
        if (usable(flags_of(id))) act(id);
    }

    void move_to_value()
    {
        const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
        const int length = d().derived().row_length[system];
        if (length == 0) return;
        const std::uint8_t value = d().derived().value_rows[system][static_cast<std::size_t>(in_.below(length))];
        note("go to 3," + std::to_string(system) + "," + std::to_string(value));
        call([&] { return d().go_to_position(group_value, system, value); });
    }

    // The media screen: a batch of imports of one kind, or a record of either list removed.
    void media()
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

    void save()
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
    void open_popup()
    {
        if (d().wizard) return screen_item();
        std::uint32_t id = 0;
        switch (in_.below(5)) {
        case 0: {
            const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
            note("go to 2," + std::to_string(system));
            call([&] { return d().go_to_position(group_application, system, keep_position); });
            const byte_list sections = s().get_screen_sections();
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

    // ---- chains ----

    void chain(int k)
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
    bool leave_wizard()
    {
        if (!d().wizard) return true;
        note("command " + std::to_string(command_wizard_finish));
        call([&] { return s().run_command(command_wizard_finish); });
        return !d().wizard;
    }

    // A call on a shown and enabled item, followed through the dispatcher; false when the item does not
    // take it.
    bool press(std::uint32_t id)
    {
        if (!usable(flags_of(id))) return false;
        note(hex(id) + " press");
        follow(call([&] { return s().press_item(id); }), shadow_.current());
        return true;
    }
    bool click(std::uint32_t id, bool secondary)
    {
        if (!usable(flags_of(id))) return false;
        note(hex(id) + (secondary ? " secondary click" : " click"));
        follow(call([&] { return s().click_item(id, secondary); }), shadow_.current());
        return true;
    }
    bool choose(std::uint32_t id, int index)
    {
        if (!usable(flags_of(id))) return false;
        note(hex(id) + " choose " + std::to_string(index) + " of " + std::to_string(options_of_current()));
        follow(call([&] { return s().choose_option(id, static_cast<std::uint8_t>(index)); }), shadow_.current());
        return true;
    }
    // The number of options of a shown and enabled list (0 otherwise).
    int options_of(std::uint32_t id) { return usable(flags_of(id)) ? options_of_current() : 0; }
    // The cells of a grid or list item: the first row's length.
    int cells_of(std::uint32_t id)
    {
        if (!usable(flags_of(id))) return 0;
        asking_ = true;
        const byte_list rows = s().get_grid_layout();
        asking_ = false;
        return rows.empty() ? 0 : rows[0];
    }

    // A user made through the new-user pop-up, then its name clicked: the user's question, removal or the
    // name-and-password pop-up.
    void user_chain()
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
    void main_screen_row_chain()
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
    void picture_click(std::uint32_t id, bool secondary, std::uint8_t y)
    {
        if (!usable(flags_of(id))) return;
        note(hex(id) + (secondary ? " secondary picture 60," : " picture 60,") + std::to_string(y));
        follow(call([&] { return s().click_picture(id, secondary, 60, y); }), shadow_.current());
    }

    // A medium imported (on the media screen, or inside the configurator), the configurator of an
    // application walked with it and confirmed, then a medium removed: the one in use is refused.
    void medium_in_use_chain()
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
    void characteristic_in_use_chain()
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
    void remove_last_record(std::uint8_t list)
    {
        const int count = cells_of(item_id{55, 0, 0, list});
        if (count == 0) return;
        const int row = count - (in_.mostly() ? 0 : in_.below(count));
        click(item_id{55, static_cast<std::uint8_t>(row), 1, list}, in_.byte() % 2);
    }

    // A threshold switched on with a relay, then a relay's mode changed on the relay screen: the relay in
    // use keeps its mode, a free one takes the new one. Then mostly the threshold gives its relay back,
    // switched off or its relay list set to none.
    void relay_in_use_chain()
    {
        constexpr std::uint8_t threshold_mode = 3;
        const auto system = static_cast<std::uint8_t>(in_.below(main_application_count));
        const int length = d().derived().row_length[system];
        if (length == 0) return;
        const std::uint8_t value = d().derived().value_rows[system][static_cast<std::size_t>(in_.below(length))];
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

    void relay_mode_change()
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
    void value_removal_chain()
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
    void guide_popup(int id)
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
    void guide_configurator()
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

    void popup_text(std::uint32_t field, const std::string& text)
    {
        if (!usable(flags_of(field))) return;
        note("  " + hex(field) + " type \"" + text + "\"");
        const byte_list before = bytes();
        const int answer = call([&] { return s().set_item_text(field, text, 0, 0); });
        last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
    }
    void popup_press(std::uint32_t field)
    {
        if (!usable(flags_of(field))) return;
        note("  " + hex(field) + " press");
        const byte_list before = bytes();
        const int answer = call([&] { return s().press_item(field); });
        last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
    }
    void popup_choose(std::uint32_t field, int index)
    {
        if (!usable(flags_of(field))) return;
        note("  " + hex(field) + " choose " + std::to_string(index));
        const byte_list before = bytes();
        const int answer = call([&] { return s().choose_option(field, static_cast<std::uint8_t>(index)); });
        last_popup_answer_ = is_dispatched(answer) ? follow(answer, before) : answer;
    }

    // Every step undone, back to the start's bytes when the ring still holds them, and redone.
    void undo_everything()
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

    byte_reader& in_;
    std::unique_ptr<sett> doc_;
    undo_shadow shadow_;
    std::vector<std::string> road_;
    bool asking_ = false;          // only asking, as a refresh does
    bool medium_kept_ = false;     // a medium was imported inside the open pop-ups
    bool guided_ = false;          // a chain fills the pop-ups it opens
    int messages_ = 0;
    int last_popup_answer_ = 0;
    int language_ = 0;
    byte_list checked_bytes_;      // the bytes last read back, and their report
    std::string file_report_;
};

byte_list read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* name : typical_names) {
        typical_files.push_back(read_file(std::string(K316_SOURCE_DIR) + "/resources/typical/" + name + ".set"));
        if (typical_files.back().empty()) {
            std::fprintf(stderr, "cannot read the typical settings %s\n", name);
            std::abort();
        }
    }
    show_road = std::getenv("K316_SHOW_ROAD") != nullptr;
    set_message_presenter([](const std::string& text, int kind) { return serving->message(text, kind); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    byte_reader in(std::span(data, size));
    session run(in);
    serving = &run;
    run.run();
    serving = nullptr;
    return 0;
}
