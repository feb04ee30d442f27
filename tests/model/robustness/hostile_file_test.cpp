// Settings files whose checksums and sizes are right but whose image or users bytes are hostile: each must open
// and then survive everything the screens do with a document, without a crash or undefined behaviour.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/file/checksums.h"
#include "model/file/media_chain.h"
#include "model/file/settings_file.h"
#include "model/file/users_block.h"
#include "model/sett.h"
#include "model/tree/par.h"
#include "model/sett_fields_media_admin.h"
#include "tests/model/control_answers.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/image_bytes.h"
#include "tests/model/measured_applications.h"
#include "tests/model/relay_recount.h"
#include "tests/model/steam_application.h"

namespace {

using file_t = std::vector<std::uint8_t>;

using image_t = std::array<std::uint8_t, image_file_size>;

// The file with `media` in place of its user media block, the block's size and checksum mended.
file_t file_with_media(const file_t& valid, const file_t& media)
{
    const std::size_t l = std::strlen(reinterpret_cast<const char*>(valid.data()));
    const std::size_t old_size = valid[l + 2] | valid[l + 3] << 8;
    file_t f(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(l + 2));
    f.push_back(static_cast<std::uint8_t>(media.size()));
    f.push_back(static_cast<std::uint8_t>(media.size() >> 8));
    f.insert(f.end(), media.begin(), media.end());
    const std::uint16_t sum = crc16_in_pieces(media, media_piece_size);
    f.push_back(static_cast<std::uint8_t>(sum));
    f.push_back(static_cast<std::uint8_t>(sum >> 8));
    f.insert(f.end(), valid.begin() + static_cast<std::ptrdiff_t>(l + 6 + old_size), valid.end());
    return f;
}

// User media records whose lengths and checksums are right and whose every other byte is `fill`:
// unterminated names, identifiers and kinds out of range; the last is a characteristic.
file_t hostile_media(std::uint8_t fill, std::size_t records)
{
    file_t media(records * media_piece_size, fill);
    for (std::size_t r = 0; r < records; ++r) {
        const auto record = std::span(media).subspan(r * media_piece_size, media_piece_size);
        record[2] = static_cast<std::uint8_t>(media_piece_size);
        record[3] = 0;
        if (r + 1 == records) record[18] = record[19] = 0;
        const std::uint16_t sum = media_record_checksum(record);
        record[0] = static_cast<std::uint8_t>(sum);
        record[1] = static_cast<std::uint8_t>(sum >> 8);
    }
    return media;
}

// The file with every byte of its users block (names, passwords, rights, the administration settings)
// set to `fill`, its checksum mended.
file_t file_with_users(const file_t& valid, std::uint8_t fill)
{
    file_t f = valid;
    const auto users = std::span(f).last(image_file_size + users_block_size).first<users_block_size>();
    std::fill(users.begin(), users.end(), fill);
    const std::uint16_t sum = users_checksum(users);
    users[users_checksum_offset] = static_cast<std::uint8_t>(sum);
    users[users_checksum_offset + 1] = static_cast<std::uint8_t>(sum >> 8);
    return f;
}

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float huge = std::numeric_limits<float>::max();
constexpr float extreme_floats[] = {nan_value, infinity, -infinity, huge, -huge};

// The bytes of `value` repeated from `shift`.
void fill_float(image_t& image, std::size_t from, std::size_t to, float value, std::size_t shift)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = from; i < to; ++i)
        image[i] = static_cast<std::uint8_t>(bits >> (8 * ((i + shift) % 4)));
}

// The extreme floats one after another, the first at `from` + `shift`: a float stored at any offset is
// whole at one of the four shifts, and the floats of the settings take the extreme values in turn.
void fill_floats(image_t& image, std::size_t from, std::size_t to, std::size_t shift)
{
    for (std::size_t i = from; i < to; ++i) {
        const std::size_t word = (i - from + 4 - shift) / 4;
        const auto bits = std::bit_cast<std::uint32_t>(extreme_floats[word % std::size(extreme_floats)]);
        image[i] = static_cast<std::uint8_t>(bits >> (8 * ((i - from + 4 - shift) % 4)));
    }
}

struct hostile_case {
    std::string name;
    image_t image;
};

// The image of new settings of `type`, and the offsets where the root's groups begin.
struct valid_settings {
    file_t file;
    image_t image{};
    std::vector<std::size_t> group_starts;
    std::size_t tree_end = 0;
};

valid_settings make_valid(int type)
{
    valid_settings v;
    auto document = new_settings(type);
    auto& d = static_cast<sett_qr7&>(*document);
    v.file = document->save_file();
    std::copy_n(v.file.end() - static_cast<std::ptrdiff_t>(image_file_size), image_file_size, v.image.begin());
    for (int i = 0; i < d.settings_tree()->count(); ++i) {
        Par* child = d.settings_tree()->child(i);
        Par_Gr* group = child ? child->as_group() : nullptr;
        if (group && group->image_position())
            v.group_starts.push_back(static_cast<std::size_t>(group->image_position() - d.image.data()));
    }
    v.tree_end = d.tree_end();
    v.group_starts.push_back(v.tree_end);
    return v;
}

constexpr std::size_t header_end = 107;   // the bytes up to the unit set stay as they were

using image_change = std::function<void(image_t&)>;

std::vector<hostile_case> make_cases(const valid_settings& v,
                                    const std::vector<std::pair<std::string, image_change>>& changes)
{
    std::vector<hostile_case> cases;
    for (const auto& [name, change] : changes) {
        hostile_case c{name, v.image};
        change(c.image);
        cases.push_back(std::move(c));
    }
    return cases;
}

// The whole image hostile.
std::vector<hostile_case> whole_images(const valid_settings& v)
{
    std::vector<std::pair<std::string, image_change>> changes = {
        {"all 0xFF", [](image_t& i) { std::fill(i.begin(), i.end(), 0xFF); }},
        {"zero after the header", [](image_t& i) { std::fill(i.begin() + header_end, i.end(), 0); }},
    };
    for (unsigned seed : {1u, 2u}) {
        changes.emplace_back("random " + std::to_string(seed), [seed](image_t& i) {
            std::mt19937 random(seed);
            for (auto& b : i) b = static_cast<std::uint8_t>(random());
        });
    }
    for (std::size_t shift = 0; shift < 4; ++shift)
        changes.emplace_back("extreme floats, shift " + std::to_string(shift),
                             [&v, shift](image_t& i) { fill_floats(i, header_end, v.tree_end, shift); });
    return make_cases(v, changes);
}

// One root group at a time: its bytes all 255 (options past their lists, unterminated tags, NaN numbers)
// or huge numbers, while the rest of the settings stay sound so that the screens reach them.
std::vector<hostile_case> single_groups(const valid_settings& v)
{
    std::vector<std::pair<std::string, image_change>> changes;
    for (std::size_t g = 0; g + 1 < v.group_starts.size(); ++g) {
        const std::size_t from = v.group_starts[g], to = v.group_starts[g + 1];
        if (from >= to) continue;
        changes.emplace_back("group at " + std::to_string(from) + " all 255",
                             [from, to](image_t& i) { std::fill(i.begin() + from, i.begin() + to, 0xFF); });
        changes.emplace_back("group at " + std::to_string(from) + " huge numbers",
                             [from, to](image_t& i) { fill_float(i, from, to, huge, 0); });
    }
    return make_cases(v, changes);
}


const std::vector<std::string> edit_texts = {"", "-", "1e39", "nan", "12,5", std::string(300, '9'), "-1e-39"};
constexpr std::uint8_t option_choices[] = {0, 1, 254, 255};

// Closes what an edit opened: a question is answered with its first answer, a pop-up is closed.
void settle(sett& s, int answer)
{
    for (int guard = 0; guard < 8; ++guard) {
        if (answer == answer_question) {
            answer = s.run_command(answer_command(0));
        } else if (is_popup_answer(answer)) {
            answer = s.run_command(command_close_popup);
        } else {
            return;
        }
    }
}

// What a screen does with one item: ask for it, its help and everything a control shows.
void show_item(sett& s, std::uint32_t id)
{
    std::uint8_t flags = 0;
    s.query_item(id, flags);
    ask_what_a_control_shows(s);
    s.get_lcd_picture();
    s.get_item_hint(id);
}

// Plain controls, and a few blocks and grid cells of the frames that repeat a block or show a grid.
using block_cell = std::pair<std::uint8_t, std::uint8_t>;
constexpr block_cell plain_controls[] = {{0, 0}};
constexpr block_cell blocks_and_cells[] = {{0, 0}, {1, 1}, {3, 2}};

// Every field of every section of the screen, then one edit of each field that is shown, enabled and
// captioned (the others are the cells of value lists and answered texts, reached by the sweep):
// a choice where the field has options, else a text, taken in turn from the lists above.
void drive_screen(sett& s, std::span<const block_cell> block_and_cell)
{
    std::uint8_t mode = 0;
    s.get_navigation_state(mode);
    std::vector<std::uint32_t> fields;
    for (std::uint8_t section : s.get_screen_sections()) {
        for (const auto& [instance, cell] : block_and_cell) {
            for (int field = 0; field <= 255; ++field) {
                const std::uint32_t id = item_id{section, cell, instance, static_cast<std::uint8_t>(field)};
                show_item(s, id);
                std::uint8_t flags = 0;
                const bool captioned = !s.query_item(id, flags).empty();
                if (captioned && (flags & (item_shown | item_enabled)) == (item_shown | item_enabled))
                    fields.push_back(id);
            }
        }
    }
    s.get_grid_layout();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::uint8_t flags = 0;
        s.query_item(fields[i], flags);
        std::uint8_t chosen = 0;
        if (!s.get_option_list(chosen).empty())
            settle(s, s.choose_option(fields[i], option_choices[i % std::size(option_choices)]));
        else
            settle(s, s.set_item_text(fields[i], edit_texts[i % edit_texts.size()], 0, 0));
        show_item(s, fields[i]);
        EXPECT_TRUE(relay_usage_holds(static_cast<sett_qr7&>(s))) << std::hex << fields[i];
    }
    // Clicks on the pictures (field 4 of a section or of its blocks: the schematics and the main screen's
    // tables), with each button, on a row and at the far corner.
    for (std::uint8_t section : s.get_screen_sections())
        for (std::uint8_t instance = 0; instance <= 4; ++instance)
            for (const auto& [secondary, x, y] : {std::tuple{false, 80, 20}, {true, 80, 20}, {false, 159, 79}})
                settle(s, s.click_picture(item_id{section, 0, instance, 4}, secondary, std::uint8_t(x),
                                          std::uint8_t(y)));
    s.run_command(command_close_popup);
}

// ADD A VALUE of every application, every field of the new value pop-up shown and edited in turn, then
// the pop-up cancelled or, for the last application, confirmed.
void drive_new_value(sett& s)
{
    s.run_command(go_to_group_command(group_systems_and_results));
    for (std::uint8_t a = 0; a < application_count; ++a) {
        const std::uint32_t add = a < main_application_count ? item_id{22, 0, std::uint8_t(a + 1), 7}
                                                             : item_id{22, 0, std::uint8_t(a - 2), 10};
        if (s.press_item(add) != popup_new_value) continue;
        for (std::uint8_t field = 3; field <= 12; ++field) {
            const std::uint32_t id = item_id{popup_new_value, 0, 0, field};
            show_item(s, id);
            std::uint8_t chosen = 0;
            if (field == 11) continue;
            if (!s.get_option_list(chosen).empty())
                settle(s, s.choose_option(id, option_choices[field % std::size(option_choices)]));
            else
                s.set_item_text(id, edit_texts[field % edit_texts.size()], 0, 0);
        }
        s.set_item_text(item_id{popup_new_value, 0, 0, 4}, "Q", 0, 0);
        if (a + 1 == application_count)
            s.press_item(item_id{popup_new_value, 0, 0, 11});
        s.run_command(command_close_popup);
        EXPECT_TRUE(relay_usage_holds(static_cast<sett_qr7&>(s)));
    }
}

// Every editor group, in the application and value groups every system, then undo and redo.
void drive(sett& s, std::span<const block_cell> block_and_cell = blocks_and_cells)
{
    auto& d = static_cast<sett_qr7&>(s);
    drive_new_value(s);
    for (int group = group_systems_and_results; group <= last_screen_group; ++group) {
        s.run_command(go_to_group_command(group));
        drive_screen(s, block_and_cell);
    }
    for (std::uint8_t group : {group_application, group_value}) {
        for (std::uint8_t system = 0; system < application_count; ++system) {
            if (d.go_to_position(group, system, keep_position) == answer_structure) drive_screen(s, block_and_cell);
        }
    }
    for (int i = 0; i < 3; ++i) {
        s.run_command(command_undo);
        EXPECT_TRUE(relay_usage_holds(d));
    }
    for (int i = 0; i < 2; ++i) {
        s.run_command(command_redo);
        EXPECT_TRUE(relay_usage_holds(d));
    }
    s.export_text();
    s.is_modified();
    s.get_usage_mask();
}

struct HostileFileTest : ::testing::TestWithParam<int> {
    capturing_presenter presenter;
    const valid_settings valid = make_valid(GetParam());

    // With `steam`, application A measures steam whatever the file says, so that the screens of its values
    // (their thresholds and totalisers) are driven too.
    void open_and_drive(const std::vector<hostile_case>& cases, std::span<const block_cell> block_and_cell,
                        steam_application* steam = nullptr)
    {
        for (const hostile_case& c : cases) {
            SCOPED_TRACE(c.name);
            auto document = read_settings_file(file_with_image(valid.file, c.image));
            ASSERT_NE(document, nullptr);
            if (steam) {
                steam->serve(static_cast<sett_qr7&>(*document));
                static_cast<sett_qr7&>(*document).reset_undo();
            }
            EXPECT_TRUE(relay_usage_holds(static_cast<sett_qr7&>(*document)));
            drive(*document, block_and_cell);
            const file_t saved = document->save_file();
            auto again = read_settings_file(saved);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->save_file(), saved);
        }
    }
};

TEST_P(HostileFileTest, WholeHostileImagesOpenAndSurviveTheScreens) {
    open_and_drive(whole_images(valid), blocks_and_cells);
}

TEST_P(HostileFileTest, OneHostileGroupOpensAndSurvivesTheScreens)
{
    open_and_drive(single_groups(valid), plain_controls);
}

TEST_P(HostileFileTest, HostileImagesSurviveTheScreensOfASteamApplicationsValues)
{
    steam_application steam(true);
    open_and_drive(whole_images(valid), blocks_and_cells, &steam);
}

// The input assignment's table and the inputs' bytes hostile, while the applications measure values
// that need inputs: the inputs screen with every input and every row of the assignment.
TEST_P(HostileFileTest, HostileAssignmentAndInputsSurviveTheInputsScreen)
{
    constexpr std::size_t inputs_at = 4025, inputs_end = 5093;
    std::vector<std::pair<std::string, image_change>> changes;
    for (unsigned seed : {1u, 2u, 3u}) {
        changes.emplace_back("random " + std::to_string(seed), [seed](image_t& i) {
            std::mt19937 random(seed);
            // Half the entries name an input, some of them past the twelve.
            for (std::size_t v = 0; v < process_value_count; ++v)
                i[v] = static_cast<std::uint8_t>(random() % 2 ? random() % 16 : random());
            for (std::size_t at = inputs_at; at < inputs_end; ++at) i[at] = static_cast<std::uint8_t>(random());
        });
    }
    changes.emplace_back("every value on input 1, inputs all 255", [](image_t& i) {
        std::fill_n(i.begin(), process_value_count, 0);
        std::fill(i.begin() + inputs_at, i.begin() + inputs_end, 0xFF);
    });
    std::vector<block_cell> inputs_and_rows;
    for (std::uint8_t n = 0; n <= 13; ++n) inputs_and_rows.emplace_back(n, 0);
    for (std::uint8_t row = 1; row <= 11; ++row) inputs_and_rows.emplace_back(2, row);
    measuring::applications measuring_values;
    for (const hostile_case& c : make_cases(valid, changes)) {
        SCOPED_TRACE(c.name);
        auto document = read_settings_file(file_with_image(valid.file, c.image));
        ASSERT_NE(document, nullptr);
        auto& d = static_cast<sett_qr7&>(*document);
        measuring_values.serve(d);
        d.reset_undo();
        EXPECT_TRUE(relay_usage_holds(d));
        document->run_command(go_to_group_command(group_inputs));
        drive_screen(*document, inputs_and_rows);
        for (std::uint8_t command : {command_undo, command_undo, command_redo}) {
            document->run_command(command);
            EXPECT_TRUE(relay_usage_holds(d));
        }
        document->export_text();
        const file_t saved = document->save_file();
        auto again = read_settings_file(saved);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->save_file(), saved);
    }
}

// The text messages' bytes hostile while the RS-485 port runs the modem, so that their screen is shown:
// the PIN, the numbers past their count or unterminated, the report's lists and when it is sent.
TEST_P(HostileFileTest, HostileTextMessagesSurviveTheirScreen)
{
    constexpr std::size_t rs485_at = 10828, text_messages_at = 10862, text_messages_end = 11084;
    constexpr std::uint8_t gsm = 2;
    std::vector<std::pair<std::string, image_change>> changes = {
        {"all 255", [](image_t& i) { std::fill(i.begin() + text_messages_at, i.begin() + text_messages_end, 0xFF); }},
        {"extreme floats", [](image_t& i) { fill_floats(i, text_messages_at, text_messages_end, 0); }},
    };
    for (unsigned seed : {1u, 2u}) {
        changes.emplace_back("random " + std::to_string(seed), [seed](image_t& i) {
            std::mt19937 random(seed);
            for (std::size_t at = text_messages_at; at < text_messages_end; ++at) i[at] = static_cast<std::uint8_t>(random());
        });
    }
    std::vector<block_cell> numbers_and_cells;
    for (std::uint8_t n = 0; n <= 4; ++n) numbers_and_cells.emplace_back(n, 0);
    for (std::uint8_t row = 1; row <= 3; ++row)
        for (std::uint8_t cell = 1; cell <= 9; ++cell) numbers_and_cells.emplace_back(row, cell);
    steam_application steam(true);
    for (hostile_case& c : make_cases(valid, changes)) {
        SCOPED_TRACE(c.name);
        c.image[rs485_at] = gsm;
        auto document = read_settings_file(file_with_image(valid.file, c.image));
        ASSERT_NE(document, nullptr);
        auto& d = static_cast<sett_qr7&>(*document);
        steam.serve(d);
        d.reset_undo();
        document->run_command(command_wizard_finish);
        document->run_command(go_to_group_command(group_text_messages));
        ASSERT_EQ(d.where().group, group_text_messages);
        drive_screen(*document, numbers_and_cells);
        for (std::uint8_t command : {command_undo, command_undo, command_redo}) document->run_command(command);
        document->export_text();
        const file_t saved = document->save_file();
        auto again = read_settings_file(saved);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->save_file(), saved);
    }
}

// Every byte of the users block 0, 0xFF or "A": 25 users of one ten-letter name without a NUL, every right
// and command byte past its options. The administration screen is driven again with every row of the
// users list (and one past them) in every column.
TEST_P(HostileFileTest, HostileUsersBlockOpensAndSurvivesTheScreens)
{
    std::vector<block_cell> columns_and_rows;
    for (std::uint8_t row = 0; row <= user_slot_count + 1; ++row)
        for (std::uint8_t column : {0, 1, 6, 7, 9, 10, 255}) columns_and_rows.emplace_back(column, row);
    for (std::uint8_t fill : {0x00, 0xFF, 0x41}) {
        SCOPED_TRACE(int{fill});
        auto document = read_settings_file(file_with_users(valid.file, fill));
        ASSERT_NE(document, nullptr);
        drive(*document);
        document->run_command(go_to_group_command(group_administration));
        drive_screen(*document, columns_and_rows);
        document->export_text();
        EXPECT_NE(read_settings_file(document->save_file()), nullptr);
    }
}

TEST_P(HostileFileTest, HostileMediaRecordsOpenAndSurviveTheScreens)
{
    for (std::uint8_t fill : {0x00, 0x7F, 0xFF}) {
        SCOPED_TRACE(int{fill});
        auto document = read_settings_file(file_with_media(valid.file, hostile_media(fill, 4)));
        ASSERT_NE(document, nullptr);
        const media_chain& chain = static_cast<sett_qr7&>(*document).media_index;
        ASSERT_EQ(chain.media.size() + chain.characteristics.size(), 4u);
        drive(*document);
        EXPECT_NE(read_settings_file(document->save_file()), nullptr);
    }
}

// Every hostile record removed from the media screen, then a medium and a characteristic
// imported behind what is left: the records are found by their place, never by their bytes.
TEST_P(HostileFileTest, HostileMediaRecordsCanBeRemovedAndImportedBehind)
{
    capturing_presenter presenter;   // Yes to every question
    constexpr std::uint8_t media_section = 55;
    const std::string medium = "#medium Oil Q 20 900 100 850 # 20 40 100 200";
    const std::string characteristic = "#chka Valve 0 0 100 100";
    for (std::uint8_t fill : {0x00, 0x7F, 0xFF}) {
        SCOPED_TRACE(int{fill});
        auto document = read_settings_file(file_with_media(valid.file, hostile_media(fill, 4)));
        ASSERT_NE(document, nullptr);
        auto& d = static_cast<sett_qr7&>(*document);
        d.start_editor();
        document->run_command(go_to_group_command(group_media));
        for (std::uint8_t list : {media_field::media_list, media_field::characteristics_list})
            for (int record = 0; record < 4; ++record)
                if (document->click_item(item_id{media_section, 1, 1, list}, true) == answer_question)
                    document->run_command(answer_command(0));
        // No input or application can use an identifier that no imported record could hold.
        EXPECT_EQ(d.media_index.length, 0u);
        for (const auto& [add, text] : {std::pair{std::uint8_t{4}, medium}, std::pair{std::uint8_t{6}, characteristic}})
            if (document->press_item(item_id{media_section, 0, 0, add}) == answer_import)
                document->import_file(file_t(text.begin(), text.end()));
        EXPECT_EQ(d.media_index.length, 2u * media_piece_size);
        auto again = read_settings_file(document->save_file());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(static_cast<sett_qr7&>(*again).media_index.length, d.media_index.length);
    }
}

INSTANTIATE_TEST_SUITE_P(UnitSets, HostileFileTest, ::testing::Values(settings_type_metric, settings_type_imperial));

}  // namespace
