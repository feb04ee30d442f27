// A seeded random use of the real model through sett, as the screens use it, on the typical settings:
// the relay outputs' modes and active states, the thresholds' modes and relay choices, the configurator
// of a main application and the pop-up of a new value (used, then finished or left by the close box), and
// undo and redo, among which any control of the screen the use stands on. Whatever the road, the text
// that Save writes beside a file must say what the file says (read back, the file gives the same report,
// and saved again the same bytes), and every relay must count exactly the selectors that use it.
//
// The test command runs 300 steps on each file. More, and another seed:
//
//     K316_RANDOM_STEPS=5000 K316_RANDOM_SEED=7 build/test/tests/test_model_engine --gtest_filter='*RandomUse*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett_fields.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/relay_recount.h"
#include "tests/model/saved_report.h"

namespace {

int environment_number(const char* name, int otherwise)
{
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : otherwise;
}

byte_list typical_file(const char* name)
{
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/typical/" + name + ".set", std::ios::binary);
    return byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const typed_texts[] = {"", "0", "1", "12.5", "-3", "2,75", "99999999", "abc", "RL4", "1+2"};


class random_use {
public:
    random_use(sett& document, unsigned seed) : s_(document), doc_(static_cast<sett_qr7&>(document)), random_(seed)
    {
    }

    int steps = 0;
    int popups = 0;      // pop-ups opened
    std::string road;    // the last steps, for the message of a failure

    void step()
    {
        ++steps;
        switch (pick(8)) {
        case 0: relay(relay_field::mode, 4); break;
        case 1: relay(relay_field::active_state, 3); break;
        case 2: case 3: threshold(); break;
        case 4: configurator(); break;
        case 5: new_value(); break;
        case 6: command(pick(3) ? command_undo : command_redo); break;
        default: any_control(); break;
        }
    }

    bool popup_open() const { return !doc_.popups.empty(); }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void log(const std::string& what)
    {
        road += std::to_string(steps) + ": " + what + "\n";
        if (road.size() > 4000) road.erase(0, road.find('\n', road.size() - 3000) + 1);
    }

    void command(std::uint8_t code)
    {
        log("command " + std::to_string(code));
        follow(s_.run_command(code));
        screen_.clear();
    }

    void go_to(std::uint8_t group, std::uint8_t system = keep_position, std::uint8_t value = keep_position)
    {
        doc_.go_to_position(group, system, value);
        screen_.clear();
    }

    // A choice in a relay output's list: an entry of the list, now and then one past it.
    void relay(std::uint8_t field, int entries)
    {
        go_to(group_relays);
        const int r = 1 + pick(4);
        choose(item_id{50, 0, std::uint8_t(r), field}, pick(8) ? pick(entries) : entries + pick(3));
    }

    // A threshold of a value that has thresholds switched on or off, or its alarm or control relay chosen.
    void threshold()
    {
        const auto system = std::uint8_t(pick(main_application_count));
        const auto& row = doc_.derived().value_rows[system];
        const int length = doc_.derived().row_length[system];
        if (length == 0) return;
        go_to(group_value, system, row[std::size_t(pick(length))]);
        const byte_list sections = s_.get_screen_sections();
        if (std::find(sections.begin(), sections.end(), 39) == sections.end()) return;
        const auto t = std::uint8_t(1 + pick(4));
        const std::uint8_t field = pick(3) == 0 ? threshold_field::mode
                                                : (pick(2) ? threshold_field::alarm : threshold_field::control);
        const std::uint32_t id = item_id{39, 0, t, field};
        std::uint8_t flags = 0, chosen = 255;
        s_.query_item(id, flags);
        const int entries = int(s_.get_option_list(chosen).size());
        choose(id, pick(std::max(entries, 1)));
    }

    // The configurator of a main application, opened by its installation button.
    void configurator()
    {
        go_to(group_application, std::uint8_t(pick(main_application_count)));
        const byte_list sections = s_.get_screen_sections();
        if (sections.empty()) return;
        press(item_id{sections.front(), 0, 0, system_field::installation});
    }

    // The pop-up of a new auxiliary value of an application, opened by its button on the systems screen.
    void new_value()
    {
        go_to(group_systems_and_results);
        const int a = pick(application_count);
        press(a < main_application_count ? item_id{22, 0, std::uint8_t(a + 1), 7}
                                         : item_id{22, 0, std::uint8_t(a - 2), 10});
    }

    // Any control of the present screen.
    void any_control()
    {
        if (screen_.empty()) collect_screen();
        if (screen_.empty()) return;
        const std::vector<std::uint32_t>& control = screen_[std::size_t(pick(int(screen_.size())))];
        act(control[std::size_t(pick(int(control.size())))]);
    }

    // The controls of the present screen: every field of its sections in a few instances, each with the
    // cells of its grid, if it is one.
    void collect_screen()
    {
        for (std::uint8_t section : s_.get_screen_sections()) {
            const int instances = section == 42 ? 12 : 4;
            for (int field = 0; field < 128; ++field)
                for (int instance = 0; instance <= instances; ++instance) {
                    const std::uint32_t id = item_id{section, 0, std::uint8_t(instance), std::uint8_t(field)};
                    std::uint8_t flags = 0;
                    s_.query_item(id, flags);
                    if (!(flags & item_shown)) continue;
                    std::vector<std::uint32_t>& control = screen_.emplace_back(1, id);
                    const byte_list rows = s_.get_grid_layout();
                    for (std::size_t row = 0; row < rows.size() && row < 16; ++row)
                        for (int cell = 1; cell <= rows[row]; ++cell)
                            control.push_back(item_id{section, std::uint8_t(cell), std::uint8_t(row + 1),
                                                      std::uint8_t(field)});
                }
        }
    }

    static std::string hex(std::uint32_t id)
    {
        std::ostringstream text;
        text << std::hex << id;
        return text.str();
    }

    void choose(std::uint32_t id, int index)
    {
        log(hex(id) + " choose " + std::to_string(index));
        follow(s_.choose_option(id, std::uint8_t(index)));
    }
    void press(std::uint32_t id)
    {
        log(hex(id) + " press");
        follow(s_.press_item(id));
    }

    // What a control of the item does, when it is shown and enabled: a list chooses (now and then an index
    // past its end), an edit box sends a text, anything else is pressed or clicked.
    void act(std::uint32_t id)
    {
        std::uint8_t flags = 0, chosen = 255;
        s_.query_item(id, flags);
        if (!(flags & item_shown) || !(flags & item_enabled)) return;
        const std::size_t entries = s_.get_option_list(chosen).size();
        if (entries > 0) {
            choose(id, pick(10) ? pick(int(entries)) : int(entries) + pick(3));
        } else if (flags & item_editable) {
            const std::string text = pick(4) == 0 ? s_.get_edit_text() : typed_texts[pick(int(std::size(typed_texts)))];
            log(hex(id) + " type \"" + text + "\"");
            follow(s_.set_item_text(id, text, 0, 0));
        } else if (pick(2) == 0) {
            press(id);
        } else {
            const bool secondary = pick(4) == 0;
            log(hex(id) + (secondary ? " secondary click" : " click"));
            follow(s_.click_item(id, secondary));
        }
    }

    // The dispatcher's part: questions, file requests and pop-ups, until a final answer is left.
    void follow(int answer)
    {
        for (int round = 0; round < 64; ++round) {
            if (answer == answer_question) {
                const string_list answers = s_.get_answer_list();
                if (answers.empty() || pick(4) == 0) return;   // the menu closed without a choice
                const int n = pick(int(answers.size()));
                log("answer " + std::to_string(n));
                answer = s_.run_command(std::uint8_t(command_first_answer + n));
            } else if (answer == answer_import) {
                log("no file");
                answer = s_.import_file({});
            } else if (answer >= popup_configurator && answer <= popup_website_password) {
                answer = use_popup(std::uint8_t(answer));
            } else {
                break;
            }
        }
        if (answer != answer_nothing && answer != answer_value_changed) screen_.clear();
    }

    // A modal dialog: its fields used until it finishes, or it is left by Escape or its close box.
    int use_popup(std::uint8_t id)
    {
        ++popups;
        log("pop-up " + std::to_string(id));
        popup* const opened = doc_.popups.top();
        for (int turn = 0; turn < 24 && doc_.popups.top() == opened; ++turn) {
            if (pick(8) == 0) break;
            const std::uint32_t field = item_id{id, 0, 0, std::uint8_t(pick(24))};
            std::uint8_t flags = 0, chosen = 255;
            s_.query_item(field, flags);
            if (!(flags & item_shown) || !(flags & item_enabled)) continue;
            const std::size_t entries = s_.get_option_list(chosen).size();
            int answer;
            if (entries > 0) {
                const int index = pick(int(entries));
                log("  " + hex(field) + " choose " + std::to_string(index));
                answer = s_.choose_option(field, std::uint8_t(index));
            } else if (flags & item_editable) {
                const char* text = typed_texts[pick(int(std::size(typed_texts)))];
                log("  " + hex(field) + " type \"" + text + "\"");
                answer = s_.set_item_text(field, text, 0, 0);
            } else {
                log("  " + hex(field) + " press");
                answer = s_.press_item(field);
            }
            if (answer == answer_question || answer == answer_import ||
                (answer >= popup_configurator && answer <= popup_website_password && doc_.popups.top() != opened))
                follow(answer);
        }
        screen_.clear();
        if (doc_.popups.top() != opened) return answer_nothing;
        log("  close");
        return s_.run_command(command_close_popup);
    }

    sett& s_;
    sett_qr7& doc_;
    std::mt19937 random_;
    std::vector<std::vector<std::uint32_t>> screen_;   // per control: its item, then its grid's cells
};

struct RandomUse : ::testing::TestWithParam<const char*> {
    capturing_presenter presenter;
    RandomUse() { select_device_language(1); }
};

TEST_P(RandomUse, TheReportBesideASavedFileSaysWhatTheFileSays)
{
    std::unique_ptr<sett> s = read_settings_file(typical_file(GetParam()));
    ASSERT_NE(s, nullptr);
    const unsigned seed = unsigned(environment_number("K316_RANDOM_SEED", 26));
    random_use use(*s, seed);
    // Yes or No to the questions of the message box, at random.
    std::mt19937 answers(seed);
    presenter.during_message = [&] { presenter.answer = answers() % 2 == 0; };
    const int steps = environment_number("K316_RANDOM_STEPS", 300);
    while (use.steps < steps) {
        use.step();
        ASSERT_FALSE(use.popup_open());
        ASSERT_TRUE(report_matches_saved_file(*s)) << "after\n" << use.road;
        ASSERT_TRUE(relay_usage_holds(static_cast<sett_qr7&>(*s))) << "after\n" << use.road;
    }
    EXPECT_GT(use.popups, 0);
}

INSTANTIATE_TEST_SUITE_P(TypicalFiles, RandomUse,
                         ::testing::Values("typical_0_tervin_metric", "typical_3_korvex_b_imperial",
                                           "typical_4_orifice_metric"));

}  // namespace
