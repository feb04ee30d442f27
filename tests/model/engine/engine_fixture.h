// A document driven through sett as the screens drive it, with a recording message box, and small
// pop-ups and questions that stand for those of the groups: each records what it is asked and does what
// the test tells it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/tree/context.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/document/fake_values.h"
#include "tests/model/relay_recount.h"

namespace engine_test {

inline sett_qr7& doc_of(sett& s) { return static_cast<sett_qr7&>(s); }

// An action done inside a pop-up's edit or a question's answer; answers the code to return.
using action = std::function<std::uint8_t(std::uint32_t item)>;

struct test_popup final : popup {
    std::vector<std::string>& log;
    std::string name;
    std::uint8_t id;
    action on_edit;
    test_popup(std::vector<std::string>& l, std::string n, std::uint8_t popup_number, action edit_action)
        : log(l), name(std::move(n)), id(popup_number), on_edit(std::move(edit_action))
    {
    }
    ~test_popup() override { log.push_back(name + " deleted"); }
    void fill(std::uint32_t) override {}
    void help(std::uint32_t) override {}
    std::uint8_t edit(std::uint32_t item) override
    {
        log.push_back(name + " edit " + std::to_string(item));
        return on_edit ? on_edit(item) : 0;
    }
    std::uint8_t popup_id() override { return id; }
};

struct test_question final : context {
    std::vector<std::string>& log;
    action on_answer;   // receives the answer index
    test_question(std::vector<std::string>& l, std::vector<const char*> answers, action answer_action)
        : context(answers.front()), log(l), on_answer(std::move(answer_action))
    {
        for (std::size_t i = 1; i < answers.size(); ++i) current_document->option_list.push_back(answers[i]);
    }
    ~test_question() override { log.push_back("question deleted"); }
    std::uint8_t answer(std::uint8_t index) override
    {
        log.push_back("answer " + std::to_string(index));
        return on_answer ? on_answer(index) : 0;
    }
};

// Settings byte that the tests change directly: the print size of application X's first main screen
// table, 0 in new settings, which takes any byte and writes it back as it is.
constexpr std::size_t changed_byte = 189;
// The barometric pressure on the screen of other settings (group 8): a number of 50 to 110 kPa.
constexpr std::uint32_t barometric_pressure_item = item_id{54, 0, 0, 48};

struct engine_fixture : ::testing::Test {
    capturing_presenter presenter;
    std::vector<std::string> log;   // outlives the document: its pop-ups log their deletion
    fake_values fakes;
    std::unique_ptr<sett> s;

    sett_qr7& doc() { return doc_of(*s); }

    // Whatever a test did, every relay still counts exactly the selectors that use it.
    void TearDown() override
    {
        if (s) EXPECT_TRUE(relay_usage_holds(doc()));
    }

    void make(int type = settings_type_metric) { s = new_settings(type); }
    void open_file(const byte_list& file) { s = read_settings_file(file); }

    // Stand-in values: value v belongs to application a (see fake_values).
    void use_fake_values()
    {
        for (int v = 0; v < process_value_count; ++v) doc().values[v].value = &fakes.value[v];
    }

    // Raises a question as a group does during an action; its answer runs `answer_action`.
    test_question* ask(action answer_action, std::vector<const char*> answers = {"Remove"})
    {
        current_document = &doc();
        return raise_question<test_question>(log, std::move(answers), std::move(answer_action));
    }

    // An edit of the barometric pressure as its edit box sends it; answers the edit's code.
    int edit_pressure(const std::string& text) { return s->set_item_text(barometric_pressure_item, text, 0, 0); }
    std::string pressure_shown()
    {
        std::uint8_t flags = 0;
        s->query_item(barometric_pressure_item, flags);
        return s->get_edit_text();
    }

    // A change of the settings made as the answer to a question; answers its code.
    int change_settings(std::uint8_t value)
    {
        ask([this, value](std::uint32_t) {
            doc().image[changed_byte] = value;
            return std::uint8_t{answer_items_changed};
        });
        return s->run_command(answer_command(0));
    }

    // Opens a pop-up as an answer of a question raised by item `asking_item`, as the users list does;
    // answers the pop-up id.
    int open_popup(const std::string& name, action edit_action, std::uint8_t id = popup_formula,
                   std::uint32_t asking_item = 0)
    {
        ask([this, name, id, edit_action](std::uint32_t) {
            ::open_popup<test_popup>(log, name, id, edit_action);
            return std::uint8_t{answer_nothing};
        })->item_id = asking_item;
        return s->run_command(answer_command(0));
    }

    // Every screen of new settings of a settings_type: the wizard's steps, then each screen group of the
    // editor, and with `every_system` the application and value groups once more for each system.
    void visit_every_screen(int type, const std::function<void()>& visit, bool every_system = false)
    {
        make(type);
        do {
            SCOPED_TRACE(testing::Message() << "wizard step " << int{doc().where().group});
            visit();
            EXPECT_TRUE(relay_usage_holds(doc()));
        } while (s->run_command(command_wizard_next) == answer_structure);
        ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
        for (int group = group_systems_and_results; group <= last_screen_group; ++group) {
            SCOPED_TRACE(testing::Message() << "group " << group);
            s->run_command(go_to_group_command(group));
            visit();
            EXPECT_TRUE(relay_usage_holds(doc()));
        }
        if (!every_system) return;
        for (std::uint8_t group : {group_application, group_value}) {
            for (std::uint8_t system = 0; system < application_count; ++system) {
                SCOPED_TRACE(testing::Message() << "group " << int{group} << " system " << int{system});
                if (doc().go_to_position(group, system, keep_position) != answer_structure) continue;
                visit();
                EXPECT_TRUE(relay_usage_holds(doc()));
            }
        }
    }

    // What a sweep keeps to compare an edit's effect with, and to go back to after an edit it made only to
    // see the answer: the stored settings (the settings image and the users area).
    struct kept_state {
        std::array<std::uint8_t, image_checksum_offset> image;
        users_area users;
        bool operator==(const kept_state&) const = default;
    };
    kept_state keep()
    {
        kept_state now;
        std::copy_n(doc().image.begin(), image_checksum_offset, now.image.begin());
        now.users = doc().users;
        return now;
    }
    // Back to a kept state at position `where`, with no pop-up open.
    void put_back(const kept_state& kept, const position& where)
    {
        while (!doc().popups.empty()) s->run_command(command_close_popup);
        std::copy_n(kept.image.begin(), image_checksum_offset, doc().image.begin());
        doc().users = kept.users;
        doc().read_trees();
        doc().place_at(where);
        doc().run_derived_tables();
    }

    // The typical settings `number` (0 to 5, odd numbers imperial) of resources/typical.
    static byte_list typical_file(int number)
    {
        static const char* const names[] = {"typical_0_tervin_metric",  "typical_1_tervin_imperial",
                                            "typical_2_korvex_b_metric", "typical_3_korvex_b_imperial",
                                            "typical_4_orifice_metric",  "typical_5_orifice_imperial"};
        std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/typical/" + names[number] + ".set",
                         std::ios::binary);
        return byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every screen group of typical file `number` in the editor, and the application and value groups once
    // more for each system.
    void visit_typical_file(int number, const std::function<void()>& visit)
    {
        open_file(typical_file(number));
        ASSERT_NE(s, nullptr);
        for (int group = group_systems_and_results; group <= last_screen_group; ++group) {
            SCOPED_TRACE(testing::Message() << "group " << group);
            s->run_command(go_to_group_command(group));
            visit();
        }
        for (std::uint8_t group : {group_application, group_value})
            for (std::uint8_t system = 0; system < application_count; ++system) {
                SCOPED_TRACE(testing::Message() << "group " << int{group} << " system " << int{system});
                if (doc().go_to_position(group, system, keep_position) != answer_structure) continue;
                visit();
            }
    }

    byte_list navigation(std::uint8_t expected_mode)
    {
        std::uint8_t mode = 255;
        byte_list state = s->get_navigation_state(mode);
        EXPECT_EQ(mode, expected_mode);
        return state;
    }
};

}  // namespace engine_test
