// New settings take the image that the defaults wrote for an earlier document of the same unit set and
// language, and read their trees from it. Such a document must be the one that writing the defaults
// makes: the same stored settings and derived state, the same answer for every item of every screen of
// the wizard and the editor, the same report and file, and a tree that writes back the same image.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "model/screen/screen_engine.h"
#include "model/texts/device_texts.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/relay_recount.h"

namespace {

// New settings made by writing every default into the tree and the image.
std::unique_ptr<sett_qr7> defaults_written(int type)
{
    auto d = std::make_unique<sett_qr7>(type, run_screen_engine);
    d->set_defaults();
    d->read_trees();
    d->reset_undo();
    return d;
}

// What a screen shows of every field of its sections, as the sweep of the screens asks it.
std::string screen_answers(sett& s)
{
    std::ostringstream out;
    for (std::uint8_t section : s.get_screen_sections()) {
        for (int field = 0; field <= 255; ++field) {
            for (const auto& [instance, cell] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 2}}) {
                const std::uint32_t id = item_id{section, static_cast<std::uint8_t>(cell),
                                                 static_cast<std::uint8_t>(instance), static_cast<std::uint8_t>(field)};
                std::uint8_t flags = 0;
                const std::string caption = s.query_item(id, flags);
                if (flags == 0) continue;
                std::string unit;
                const std::string value = s.get_unit_text(unit);
                std::uint8_t chosen = 0;
                out << std::hex << id << std::dec << " " << int{flags} << " " << caption << " | " << value << " " << unit
                    << " | " << s.get_edit_text() << " |";
                for (const std::string& option : s.get_option_list(chosen)) out << " " << option;
                out << " (" << int{chosen} << ") " << s.get_item_hint(id) << "\n";
            }
        }
    }
    return out.str();
}

void expect_same_state(sett_qr7& a, sett_qr7& b, const std::string& where)
{
    EXPECT_TRUE(a.image == b.image) << where;
    EXPECT_EQ(a.tree_end(), b.tree_end()) << where;
    EXPECT_TRUE(a.users == b.users) << where;
    EXPECT_TRUE(a.media == b.media) << where;
    EXPECT_EQ(a.wizard, b.wizard) << where;
    EXPECT_EQ(a.where(), b.where()) << where;
    EXPECT_EQ(a.is_modified(), b.is_modified()) << where;
    EXPECT_EQ(a.auxiliary_order, b.auxiliary_order) << where;
    for (int v = 0; v < process_value_count; ++v) {
        EXPECT_EQ(a.values[v].totaliser_units, b.values[v].totaliser_units) << where << " value " << v;
        EXPECT_EQ(a.values[v].totaliser_decimals, b.values[v].totaliser_decimals) << where << " value " << v;
        EXPECT_EQ(a.values[v].display_format, b.values[v].display_format) << where << " value " << v;
        EXPECT_EQ(a.values[v].bar_full, b.values[v].bar_full) << where << " value " << v;
        EXPECT_EQ(a.values[v].bar_zero, b.values[v].bar_zero) << where << " value " << v;
    }
    EXPECT_EQ(a.derived().active_values, b.derived().active_values) << where;
    EXPECT_EQ(a.derived().totaliser_pairs, b.derived().totaliser_pairs) << where;
    EXPECT_EQ(a.derived().input_values, b.derived().input_values) << where;
    EXPECT_EQ(a.derived().value_rows, b.derived().value_rows) << where;
    for (int r = 0; r < relay_count; ++r)
        EXPECT_EQ(a.groups.relay_outputs->usage_of(r), b.groups.relay_outputs->usage_of(r)) << where << " RL" << r + 1;
}

TEST(DefaultImage, NewSettingsFromTheKeptImageAreThoseTheDefaultsWrite)
{
    capturing_presenter presenter;
    const int kept_language = device_language();
    for (int language : {1, 3}) {
        select_device_language(language);
        for (int type : {settings_type_metric, settings_type_imperial}) {
            const std::string where = "language " + std::to_string(language) + " type " + std::to_string(type);
            SCOPED_TRACE(where);
            new_settings(type);   // keeps the image, if no document did yet
            std::unique_ptr<sett> taken = new_settings(type);
            std::unique_ptr<sett_qr7> written = defaults_written(type);
            sett_qr7& a = static_cast<sett_qr7&>(*taken);
            sett_qr7& b = *written;
            expect_same_state(a, b, where);

            // Every screen of the wizard, then of the editor.
            do {
                EXPECT_EQ(screen_answers(a), screen_answers(b)) << where << " wizard step " << int{a.where().group};
                b.run_command(command_wizard_next);
            } while (a.run_command(command_wizard_next) == answer_structure);
            a.run_command(command_wizard_finish);
            b.run_command(command_wizard_finish);
            for (int group = 1; group <= 11; ++group) {
                a.run_command(go_to_group_command(group));
                b.run_command(go_to_group_command(group));
                EXPECT_EQ(screen_answers(a), screen_answers(b)) << where << " group " << group;
            }
            expect_same_state(a, b, where + " after the screens");
            EXPECT_EQ(a.export_text(), b.export_text()) << where;
            EXPECT_EQ(a.save_file(), b.save_file()) << where;
            EXPECT_TRUE(relay_usage_faults(a).empty()) << where << ": " << relay_usage_faults(a);

            // The trees hold what the image says: written back whole, they leave the same image.
            for (sett_qr7* d : {&a, &b}) {
                const serving_scope serving(*d);
                d->refresh_tree();
            }
            expect_same_state(a, b, where + " after writing the trees");
        }
    }
    select_device_language(kept_language);
}

}  // namespace
