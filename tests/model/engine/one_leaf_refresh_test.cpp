// Once the image follows the tree, the refresh after an edit of one number writes only the group that
// holds it. Two documents take the same edits of every number item of every screen: one refreshed as
// usual, one made to write the whole tree after each edit. They must stay alike in every byte of the
// image, in the tables derived from the tree and in the relays' counters, and save and report alike. What
// the image followed holds only until the settings are read again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "model/params/par_opcja.h"
#include "model/root/param.h"
#include "model/sett_fields_functions.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/image_bytes.h"
#include "tests/model/relay_recount.h"

namespace {

sett_qr7& doc_of(sett& s) { return static_cast<sett_qr7&>(s); }

byte_list typical_file(const std::string& name)
{
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/typical/" + name + ".set", std::ios::binary);
    return byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the two documents differ, or empty.
std::string differences(sett_qr7& a, sett_qr7& b)
{
    std::string found;
    if (a.image != b.image) {
        std::size_t at = 0;
        while (a.image[at] == b.image[at]) ++at;
        found += "image byte " + std::to_string(at) + "; ";
    }
    for (int v = 0; v < process_value_count; ++v) {
        const process_value_entry& x = a.values[v];
        const process_value_entry& y = b.values[v];
        if (x.totaliser_units != y.totaliser_units || x.totaliser_decimals != y.totaliser_decimals ||
            x.display_format != y.display_format || x.bar_full != y.bar_full || x.bar_zero != y.bar_zero)
            found += "value table " + std::to_string(v) + "; ";
    }
    const derived_tables& p = a.derived();
    const derived_tables& q = b.derived();
    if (p.value_rows != q.value_rows || p.active_values != q.active_values || p.totaliser_codes != q.totaliser_codes ||
        p.main_screen_codes != q.main_screen_codes || p.input_values != q.input_values ||
        p.totaliser_pairs != q.totaliser_pairs)
        found += "derived tables; ";
    if (a.auxiliary_order != b.auxiliary_order) found += "auxiliary order; ";
    for (int r = 0; r < relay_count; ++r)
        if (a.groups.relay_outputs->usage_of(r) != b.groups.relay_outputs->usage_of(r))
            found += "RL" + std::to_string(r + 1) + " usage; ";
    return found;
}

struct twin_documents {
    std::unique_ptr<sett> quick, whole;
    int one_leaf_edits = 0;   // accepted number edits made while the quick one's image followed its tree

    void command(std::uint8_t code)
    {
        quick->run_command(code);
        whole->run_command(code);
    }

    // Every number item of the present screen, shown, enabled and editable, takes each text in turn.
    void edit_every_number(const char* where)
    {
        static const char* const texts[] = {"12.5", "1", "-3", "101.5", "102.5", "0"};
        sett_qr7& q = doc_of(*quick);
        sett_qr7& w = doc_of(*whole);
        for (std::uint8_t section : quick->get_screen_sections()) {
            for (int field = 0; field <= 255; ++field) {
                for (const auto& [instance, cell] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 2}}) {
                    const std::uint32_t id = item_id{section, static_cast<std::uint8_t>(cell),
                                                     static_cast<std::uint8_t>(instance), static_cast<std::uint8_t>(field)};
                    std::uint8_t flags = 0;
                    quick->query_item(id, flags);
                    if ((flags & (item_shown | item_enabled | item_editable)) != (item_shown | item_enabled | item_editable) ||
                        q.presentation_kind < presentation_number)
                        continue;
                    for (const char* text : texts) {
                        const bool followed = q.known().image_follows_tree;
                        // No pop-up is open: closing one is an action that changes nothing, and like every
                        // action it forgets what the image followed, so the whole tree is written.
                        ASSERT_EQ(whole->run_command(command_close_popup), answer_nothing);
                        const int answer = quick->set_item_text(id, text, 0, 0);
                        ASSERT_EQ(whole->set_item_text(id, text, 0, 0), answer) << where << " item " << std::hex << id;
                        if (followed && answer == answer_value_changed) ++one_leaf_edits;
                        const std::string found = differences(q, w);
                        ASSERT_TRUE(found.empty()) << where << " item " << std::hex << id << " text " << text << ": " << found;
                        // A pop-up that the item opened (a password, say) would take every later query.
                        while (q.popups.count() > 0 || w.popups.count() > 0) command(command_close_popup);
                    }
                }
            }
        }
        ASSERT_EQ(quick->save_file(), whole->save_file()) << where;
        ASSERT_EQ(quick->export_text(), whole->export_text()) << where;
        ASSERT_TRUE(relay_usage_faults(q).empty()) << where << ": " << relay_usage_faults(q);
    }
};

TEST(OneLeafRefresh, EveryNumberEditLeavesWhatWritingTheWholeTreeLeaves)
{
    capturing_presenter presenter;
    struct source {
        const char* name;
        int type;   // new settings of this type, or 0: the typical file
    };
    const source sources[] = {
        {"new metric", settings_type_metric},
        {"new imperial", settings_type_imperial},
        {"typical_0_tervin_metric", 0},
        {"typical_2_korvex_b_metric", 0},
        {"typical_4_orifice_metric", 0},
        {"typical_5_orifice_imperial", 0},
    };
    for (const source& from : sources) {
        SCOPED_TRACE(from.name);
        const byte_list file = from.type ? byte_list{} : typical_file(from.name);
        int one_leaf_edits = 0;
        // Each screen on documents of their own, so that the edits of one screen hide nothing of the next:
        // the wizard's steps (new settings), then the editor's groups.
        const int wizard_steps = from.type ? 12 : 0;
        for (int screen = 0; screen < wizard_steps + 11; ++screen) {
            twin_documents twins;
            twins.quick = from.type ? new_settings(from.type) : read_settings_file(file);
            twins.whole = from.type ? new_settings(from.type) : read_settings_file(file);
            ASSERT_TRUE(twins.quick && twins.whole);
            std::string where;
            if (screen < wizard_steps) {
                int step = 0;
                while (step < screen && twins.quick->run_command(command_wizard_next) == answer_structure) {
                    twins.whole->run_command(command_wizard_next);
                    ++step;
                }
                if (step < screen) continue;   // past the wizard's last step
                where = "wizard step " + std::to_string(step);
            } else {
                const int group = screen - wizard_steps + 1;
                if (from.type) twins.command(command_wizard_finish);
                twins.command(go_to_group_command(group));
                where = "group " + std::to_string(group);
            }
            twins.edit_every_number(where.c_str());
            if (testing::Test::HasFatalFailure()) return;
            one_leaf_edits += twins.one_leaf_edits;
        }
        EXPECT_GT(one_leaf_edits, 0);
    }
}

// An edit after the settings were read again must write what the whole tree writes, though the image
// followed the tree before: what was read may be bytes that the tree writes otherwise. Here the main
// archive names a value that does not exist, which a write of the whole tree takes out of its list.
TEST(OneLeafRefresh, TheEditAfterTheSettingsWereReadAgainWritesTheWholeTree)
{
    capturing_presenter presenter;
    const std::uint32_t barometric_pressure = item_id{54, 0, 0, other_settings_field::barometric_pressure};
    struct between_edits {
        const char* name;
        void (*read_again)(sett_qr7& doc, std::size_t no_such_value);
    };
    const between_edits cases[] = {
        // Back to the file's bytes.
        {"undo", [](sett_qr7& doc, std::size_t) { ASSERT_EQ(doc.run_command(command_undo), answer_structure); }},
        // Bytes written into the image between two actions, as a file is opened.
        {"read_trees", [](sett_qr7& doc, std::size_t no_such_value) {
             doc.image[no_such_value] = 0x80;
             doc.read_trees();
         }},
    };
    for (const between_edits& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<sett> fresh = new_settings(settings_type_metric);
        sett_qr7& made = doc_of(*fresh);
        const std::size_t no_such_value =
            static_cast<std::size_t>(made.settings_tree()->child(root_main_archive)->as_group()->image_position() -
                                     made.image.data()) + 2 + 7;   // past the intervals: value 63
        std::vector<std::uint8_t> image(made.image.begin(), made.image.begin() + image_file_size);
        image[no_such_value] = 0x80;
        const std::unique_ptr<sett> opened = read_settings_file(file_with_image(fresh->save_file(), image));
        ASSERT_TRUE(opened);
        sett_qr7& doc = doc_of(*opened);
        ASSERT_EQ(opened->run_command(go_to_group_command(group_other_settings)), answer_structure);
        ASSERT_EQ(opened->set_item_text(barometric_pressure, "105", 0, 0), answer_value_changed);
        ASSERT_EQ(doc.image[no_such_value], 0);
        ASSERT_TRUE(doc.known().image_follows_tree);
        c.read_again(doc, no_such_value);
        ASSERT_EQ(doc.image[no_such_value], 0x80);
        ASSERT_EQ(opened->set_item_text(barometric_pressure, "106", 0, 0), answer_value_changed);
        EXPECT_EQ(doc.image[no_such_value], 0);
    }
}

}  // namespace
