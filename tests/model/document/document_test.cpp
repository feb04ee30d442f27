/*
 * Tests a whole settings document through its public operations: making it, saving and reading it
 * back, its undo snapshot, the texts it hands out, its usage mask and its pop-ups. Most tests make
 * a document with new_settings, reach the sett_qr7 behind it with doc_of, set its fields directly
 * and then call the public interface. The global current_document links the tests' pop-ups to the
 * document being served, and operations must leave it as they found it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/file/users_block.h"
#include "model/sett.h"
#include "model/tree/context.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/document/fake_values.h"
#include "tests/model/file/media_record.h"

namespace {

// The cast is unchecked, so the pointer must hold a sett_qr7; the reference ends with the owning
// pointer.
sett_qr7& doc_of(const std::unique_ptr<sett>& s) { return *static_cast<sett_qr7*>(s.get()); }

// Stands in for the group that tells which value each of the two current outputs carries; 255
// means none.
struct fake_outputs final : current_outputs {
    std::array<std::uint8_t, 2> value{255, 255};
    std::uint8_t output_value(int output) override { return value[output]; }
};

}  // namespace

TEST(Document, NewSettingsOnlyForTheTwoUnitSets)
{
    capturing_presenter seen;
    // An unknown type gives null and shows no message, so the caller has to check the result.
    for (int type : {-1, 0, 1, 5, 8, 255}) EXPECT_EQ(new_settings(type), nullptr) << type;
    EXPECT_TRUE(seen.texts.empty());
}

TEST(Document, NewSettingsOfEachUnitSet)
{
    struct unit_case {
        int type;
        bool imperial;
        int unit_count;
        float p_min, p_max, t_min, t_max;
    };
    for (const unit_case c : {unit_case{settings_type_metric, false, 86, 49.999f, 16529.2f, 0.0f, 800.0f},
                              unit_case{settings_type_imperial, true, 76, 0.5f, 163.0f, 32.0f, 1472.0f}}) {
        // Kept to compare afterwards, because making a document serves it for a while.
        tree_context* const served_before = current_document;
        auto s = new_settings(c.type);
        ASSERT_NE(s, nullptr);
        sett_qr7& d = doc_of(s);
        EXPECT_EQ(current_document, served_before);   // making a document puts the served one back
        EXPECT_EQ(d.imperial, c.imperial);
        EXPECT_EQ(d.unit_count, c.unit_count);
        EXPECT_EQ(d.pressure_min, c.p_min);
        EXPECT_EQ(d.pressure_max, c.p_max);
        EXPECT_EQ(d.temperature_min, c.t_min);
        EXPECT_EQ(d.temperature_max, c.t_max);
        // Byte 106 of the image holds the unit set, so the choice travels with the file.
        EXPECT_EQ(d.image[106], c.imperial ? 1 : 0);
        EXPECT_EQ(s->get_model_type(), 1);
        EXPECT_FALSE(s->is_modified());
        EXPECT_FALSE(s->is_from_older_version());
        EXPECT_EQ(s->get_usage_mask(), 0);

        std::uint8_t mode = 9;
        // A new document starts in mode 0 with section 20 on screen; one read from a file opens in
        // mode 1 with section 22, as the read-back test shows.
        EXPECT_EQ(s->get_navigation_state(mode), (byte_list{1, 0, 0}));
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(s->get_screen_sections(), byte_list{20});

        EXPECT_EQ(d.users.admin_password, 1u);
        EXPECT_EQ(d.users.service_code, 4082635u);
        EXPECT_TRUE(std::all_of(d.users.users.begin(), d.users.users.end(), [](const user_slot& u) { return u.name[0] == 0; }));
        EXPECT_EQ(d.media_index.length, 0u);
        EXPECT_EQ(d.derived().user_count, 0);
    }
}

TEST(Document, NewSettingsAreDeterministic)
{
    // Nothing but defaults and zeros: two new documents write the same file.
    EXPECT_EQ(new_settings(settings_type_imperial)->save_file(), new_settings(settings_type_imperial)->save_file());
    // With no media records the file is 10 bytes plus the fixed 11664; media records add their own
    // length.
    EXPECT_EQ(new_settings(settings_type_metric)->save_file().size(), 11674u);
}

TEST(Document, SavedFileReadsBackIntoAnEqualDocumentInTheEditor)
{
    auto s = new_settings(settings_type_imperial);
    sett_qr7& d = doc_of(s);
    d.users.users[0].name = {'Z', 'o', 'e'};
    d.users.users[0].password = 123;
    d.users.users[0].rights = 0x1FF;
    d.users.users[5].name = {'A', 'l'};
    d.users.admin_settings[3] = 7;
    // Two bytes set directly, to show that the image is stored whole; 11261 is the last byte of
    // the formula pool, which starts at 11084.
    d.image[2000] = 0x99;
    d.image[11261] = 0x33;
    put_media_record(d.media, 0, 'Q', "Oil", 128, true);
    // Starts where the first record's 128 bytes end; with its 64 bytes the media length becomes
    // 192.
    put_media_record(d.media, 128, 128, "Curve", 64, false);
    // The bytes above were written past the document's own operations, so the trees are read again
    // before saving.
    d.read_trees();
    d.set_changes(3);
    const byte_list file = s->save_file();
    // Saving ends the modified state, although three changes were counted just before.
    EXPECT_FALSE(s->is_modified());
    EXPECT_EQ(file.size(), 10u + 192 + 11664);

    capturing_presenter seen;
    auto back = read_settings_file(file);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(seen.texts.empty());
    sett_qr7& r = doc_of(back);
    // Just the part of the image that goes into the file can be compared.
    EXPECT_TRUE(std::equal(d.image.begin(), d.image.begin() + image_file_size, r.image.begin()));
    EXPECT_EQ(r.users, d.users);
    EXPECT_EQ(r.media, d.media);
    EXPECT_TRUE(r.imperial);
    EXPECT_EQ(r.media_index.length, 192u);
    EXPECT_EQ(r.derived().user_count, 2);
    // Slot 5, "Al", sorts before slot 0, "Zoe", and users are numbered from 1, so user 6 comes
    // first.
    EXPECT_EQ(r.derived().user_order[0], 6);
    EXPECT_FALSE(back->is_modified());

    std::uint8_t mode = 0;
    const byte_list state = back->get_navigation_state(mode);
    EXPECT_EQ(mode, 1);
    ASSERT_EQ(state.size(), 15u);
    EXPECT_EQ(state[4], 2);   // screen group 1 is down
    EXPECT_EQ(back->get_screen_sections(), byte_list{22});
    // Reading and saving again must give the same bytes, or merely opening a file would alter it.
    EXPECT_EQ(back->save_file(), file);
}

TEST(Document, ReadingZeroesThe64MediaBytesAfterTheRecords)
{
    auto s = new_settings(settings_type_metric);
    sett_qr7& d = doc_of(s);
    put_media_record(d.media, 0, 'Q', "Oil", 64, true);
    d.read_trees();
    byte_list file = s->save_file();
    auto back = read_settings_file(file);
    ASSERT_NE(back, nullptr);
    const sett_qr7& r = doc_of(back);
    // The one record fills bytes 0 to 63, so the cleared stretch is 64 to 127.
    EXPECT_TRUE(std::all_of(r.media.begin() + 64, r.media.begin() + 128, [](std::uint8_t b) { return b == 0; }));
}

TEST(Document, UndoRingStartsWithThePresentState)
{
    auto s = new_settings(settings_type_metric);
    sett_qr7& d = doc_of(s);
    // One recognisable change in each area that a snapshot covers: image, media, users and
    // position.
    d.image[10] = 5;
    d.media[3] = 6;
    d.users.users[2].name[0] = 'X';
    d.place_at({4, 2, 17});
    d.set_changes(9);
    // Starts the ring afresh: the change count goes from 9 to 0 and snapshot 0 takes the state as
    // it is now.
    d.reset_undo();
    EXPECT_EQ(d.changes(), 0);
    EXPECT_EQ(d.undo().ring_position, 0);
    // Held in a named vector because the pointer taken from it below is used to the end of the
    // test.
    const std::vector<std::uint8_t> whole = d.undo().snapshot(0);
    const std::uint8_t* snap = whole.data();
    EXPECT_EQ(snap[10], 5);
    // A snapshot holds the image up to its checksum, then the media block, then the packed users,
    // and in its last three bytes the position: group, application, value.
    EXPECT_EQ(snap[image_checksum_offset + 3], 6);
    const users_block packed = pack_users(d.users);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), snap + image_checksum_offset + media_block_size));
    EXPECT_EQ(snap[snapshot_size - 3], 4);
    EXPECT_EQ(snap[snapshot_size - 2], 2);
    EXPECT_EQ(snap[snapshot_size - 1], 17);
}

TEST(Document, CurrentDocumentFollowsTheServedDocumentAndIsClearedWithIt)
{
    auto a = new_settings(settings_type_metric);
    auto b = new_settings(settings_type_metric);
    // Serves b, so that the operation on a below has a different pointer to put back.
    current_document = &doc_of(b);
    // An operation serves its own document and puts the pointer back when it ends.
    std::uint8_t flags = 0;
    a->query_item(item_id{22, 0, 1, 1}, flags);
    EXPECT_EQ(current_document, &doc_of(b));
    EXPECT_EQ(flags, item_shown | item_enabled | item_editable);
    // Destroying the served document must clear the pointer, which would otherwise point to freed
    // memory.
    b.reset();
    EXPECT_EQ(current_document, nullptr);
    // With no document served, operations on a still work and put back null.
    a->get_item_hint(item_id{22, 0, 1, 1});
    a->export_text();
    EXPECT_EQ(current_document, nullptr);
}

TEST(Document, GettersReturnTheExchangeArea)
{
    auto s = new_settings(settings_type_metric);
    sett_qr7& d = doc_of(s);
    // The exchange area is filled by hand here, so the getters are tested without any item being
    // queried.
    d.value_text = "12.5";
    d.unit_text = "kPa";
    d.option_list = {"One", "Two"};
    d.chosen_index = 1;
    d.selection_length = 2;
    d.selection_start = 1;
    std::string unit;
    EXPECT_EQ(s->get_unit_text(unit), "12.5");
    EXPECT_EQ(unit, "kPa");
    int length = 0, start = 0;
    // The length comes before the start: 2 characters from position 1 of "12.5" are "2.".
    EXPECT_EQ(s->get_edit_selection(length, start), "12.5");
    EXPECT_EQ(length, 2);
    EXPECT_EQ(start, 1);
    std::uint8_t chosen = 0;
    EXPECT_EQ(s->get_option_list(chosen), (string_list{"One", "Two"}));
    EXPECT_EQ(chosen, 1);
    // Answers to a question and options of an item share one list, so each overwrites the other.
    EXPECT_EQ(s->get_answer_list(), (string_list{"One", "Two"}));
    // A hint replaces only the caption.
    s->get_item_hint(item_id{22, 0, 1, 1});
    EXPECT_EQ(s->get_edit_text(), "12.5");
    EXPECT_EQ(s->get_lcd_picture().size(), 12800u);
}

TEST(Document, UsageMask)
{
    // Value 60 belongs to `application` and is active; value 61 belongs to A, active or not.
    struct usage_case {
        const char* name;
        int application;
        bool active61;
        int first_output, second_output;
        int mask;
    };
    // Bit 1 is set for an active value of application 4, 2 for a first output and 4 for a second
    // output on an active value. The second output wins over the first: both together give 4, not
    // 6. If the second's value is inactive, the first counts again and gives 2. The numbers 200
    // and 62 lie past the last value, 61, and must be ignored.
    const usage_case cases[] = {
        {"nothing in use", 255, true, 255, 255, 0},
        {"values of A only", 0, true, 255, 255, 0},
        {"a value of Y", 4, true, 255, 255, 1},
        {"first output", 0, true, 60, 255, 2},
        {"second output", 0, true, 255, 61, 4},
        {"both outputs", 0, true, 60, 61, 4},
        {"second output on an inactive value", 0, false, 60, 61, 2},
        {"first output on an inactive value", 0, false, 61, 255, 0},
        {"output value out of range", 4, true, 200, 62, 1},
    };
    for (const usage_case& c : cases) {
        auto s = new_settings(settings_type_metric);
        sett_qr7& d = doc_of(s);
        auto values = std::make_unique<fake_values>();
        values->give(60, c.application);
        values->give(61, 0, c.active61);
        fake_outputs outputs;
        outputs.value = {static_cast<std::uint8_t>(c.first_output), static_cast<std::uint8_t>(c.second_output)};
        d.values = values->table;
        // The document just borrows this object, which is destroyed before the document at the end
        // of each round, so the document's destructor must not call it.
        d.groups.current_outputs_group = &outputs;
        EXPECT_EQ(s->get_usage_mask(), c.mask) << c.name;
    }
}

namespace {

// Writes each call and its own destruction to a log, which shows which pop-up was asked and in
// what order they go. The log is held by reference and must outlive the document that owns the
// pop-up.
struct logging_popup final : popup {
    std::vector<std::string>& log;
    std::string name;
    logging_popup(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    void fill(std::uint32_t item) override
    {
        log.push_back(name + " fill " + std::to_string(item));
        // A pop-up has no pointer to its document; it fills the exchange area of the one being
        // served.
        tree_context& d = *current_document;
        d.caption = "\xE4";   // rho in the display character set
        d.value_text = "1\xC4";
        d.option_list = {"\xE4"};
        d.item_flags = item_shown;
    }
    void help(std::uint32_t item) override { log.push_back(name + " help " + std::to_string(item)); }
    std::uint8_t edit(std::uint32_t) override { return answer_nothing; }
    // Both pop-ups of the test return the same id, so the id in an item cannot decide between
    // them; the top one is asked.
    std::uint8_t popup_id() override { return popup_formula; }
    ~logging_popup() override { log.push_back(name + " deleted"); }
};

// Exists to log when the document destroys its pending question.
struct logging_question final : context {
    std::vector<std::string>& log;
    explicit logging_question(std::vector<std::string>& l) : context(""), log(l) {}
    std::uint8_t answer(std::uint8_t) override { return answer_nothing; }
    ~logging_question() override { log.push_back("question deleted"); }
};

}  // namespace

TEST(Document, TopPopupFillsTheItemAndTextsLeaveConverted)
{
    std::vector<std::string> log;
    auto s = new_settings(settings_type_metric);
    sett_qr7& d = doc_of(s);
    // Each goes to the document that it is made for.
    current_document = &d;
    open_popup<logging_popup>(log, "bottom");
    open_popup<logging_popup>(log, "top");
    raise_question<logging_question>(log);
    // The pending question is not counted among the pop-ups.
    ASSERT_EQ(d.popups.count(), 2);

    std::uint8_t flags = 0;
    // The caption, the edit text and the options are converted on the way out: 0xE4 becomes 0x19
    // and 0xC4 becomes 0x1A.
    EXPECT_EQ(s->query_item(item_id{popup_formula, 1, 2, 3}, flags), "\x19");
    EXPECT_EQ(flags, item_shown);
    EXPECT_EQ(s->get_edit_text(), "1\x1A");
    std::uint8_t chosen = 0;
    EXPECT_EQ(s->get_option_list(chosen), string_list{"\x19"});
    s->get_item_hint(item_id{popup_formula, 0, 0, 1});
    // A pop-up receives the item id without its section.
    const std::uint32_t in_popup = item_id{0, 1, 2, 3};
    // The bottom pop-up logs nothing. The hint's item, with its section removed, is the plain
    // number 1.
    EXPECT_EQ(log, (std::vector<std::string>{"top fill " + std::to_string(in_popup), "top help 1"}));

    // The document takes down its pop-ups bottom first, then the pending question.
    log.clear();
    s.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"bottom deleted", "top deleted", "question deleted"}));
}
