// Importing user media and characteristics from their files through the document, from the media screen,
// the configurator and an input's characteristic, and removing them: the messages, the records, the
// hand-backs, undo, and what a cancelled configurator leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/file/media_chain.h"
#include "model/texts/device_texts.h"
#include "model/sett_fields_functions.h"
#include "model/sett_fields_media_admin.h"
#include "tests/model/applications/configured_document.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/file/media_record.h"
#include "tests/model/inputs/inputs_fixture.h"
#include "tests/model/shown_item.h"

namespace {

// Tests build item numbers from this section and a field, so that a press or click goes straight
// to the field without passing through the screen's layout. The barometric pressure edited further
// down belongs to section 54, another group.
constexpr std::uint8_t media_section = 55;
// Row and column stay 0 for single items such as the free bytes or the buttons. List cells name
// both, and rows count from 1: row 1 is the entry that the index holds at position 0.
constexpr std::uint32_t media_item(std::uint8_t field, std::uint8_t row = 0, std::uint8_t column = 0)
{
    return item_id{media_section, row, column, field};
}

// Two points of density, then two of enthalpy, both against temperature. The finished record ends
// at byte 56 and takes 64, which is the required memory that the question quotes.
const std::string oil = "#medium Oil Q\n20 900\n100 850\n#\n20 40\n100 200\n";
// Three points of 8 bytes after 24 bytes of header make 48, so this one takes 64 bytes of the
// block as well.
const std::string valve = "#chka Valve 0 0 50 70 100 100";

byte_list bytes(const std::string& text) { return byte_list(text.begin(), text.end()); }

// The tables start at offsets such as 22 that are not multiples of four, so the bytes are copied
// into a float instead of being read through a cast pointer.
float float_at(const std::uint8_t* at)
{
    float value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Reads up to the first zero byte and returns the stored bytes as they are. National letters
// therefore come out in the device's display codes, not in Windows-1250 as captions show them.
std::string name_of(const media_entry& e) { return reinterpret_cast<const char*>(e.name.data()); }

// New settings in the editor on the media screen.
struct MediaImportTest : ::testing::Test {
    // Declared before the settings, so it is there before the document is built and is destroyed
    // after it.
    capturing_presenter presenter;
    std::unique_ptr<sett> s;

    // The default argument lets gtest build the fixture without arguments, while the imperial
    // fixture passes its own type. The language is chosen before the settings are made, as the
    // tests compare English texts.
    explicit MediaImportTest(int type = settings_type_metric)
    {
        select_device_language(1);
        s = new_settings(type);
        doc().start_editor();
        s->run_command(go_to_group_command(group_media));
    }
    // The selected language outlives the document, so a test that switches it must not leave it to
    // the next one. Doing this in the destructor covers tests that stop early at a failed ASSERT.
    ~MediaImportTest() override { select_device_language(1); }

    sett_qr7& doc() { return *static_cast<sett_qr7*>(s.get()); }
    const media_chain& index() { return doc().media_index; }

    // Presses the screen's button for the kind and hands the file to the request.
    int import(bool medium, const std::string& text)
    {
        // The press comes first because a file is taken only while a request is waiting. EXPECT is
        // used since gtest's ASSERT macros cannot stand in a function that returns a value.
        EXPECT_EQ(s->press_item(media_item(medium ? media_field::add_medium : media_field::add_characteristic)),
                  answer_import);
        return s->import_file(bytes(text));
    }
    std::string caption(std::uint32_t item) { return show_item(*s, item).caption; }
    // Writes records into the block as a file would bring them, as the state the document opened with.
    void opened_with(const std::function<void(std::span<std::uint8_t, media_block_size>)>& put)
    {
        // The callback writes raw bytes over whatever the block already holds. The trees are then
        // read from those bytes, and undo is reset last, so the records belong to the starting
        // state: undoing every later edit ends with them in place and the document unmodified.
        put(doc().media);
        doc().read_trees();
        doc().reset_undo();
    }
    // The import answers 0 after one device message with OK.
    void expect_refused(bool medium, const std::string& text, const std::string& message)
    {
        // Messages of earlier cases are dropped first, so the count of one below speaks for this
        // import alone.
        presenter.texts.clear();
        presenter.kinds.clear();
        EXPECT_EQ(import(medium, text), answer_nothing);
        // Stops here when no message came, since the next lines index the first element. ASSERT
        // leaves just this helper, so a loop over cases goes on with the next one.
        ASSERT_EQ(presenter.texts.size(), 1u);
        EXPECT_EQ(presenter.texts[0], message);
        EXPECT_EQ(presenter.kinds[0], message_ok);
    }
    // Clicks row `row` of a list and answers the question with "Remove".
    int remove(std::uint8_t list, std::uint8_t row)
    {
        // Gives -1 when the click raises no question, without sending an answer to a question that
        // was never asked. Otherwise the result is that of the removal itself.
        if (s->click_item(media_item(list, row, 1), true) != answer_question) return -1;
        EXPECT_EQ(s->get_answer_list(), string_list{"Remove"});
        return s->run_command(answer_command(0));
    }
};

}  // namespace

// Follows one import through every place it must show: the question, the index, the raw record,
// the captions, undo and redo, and the written file. The free bytes drop from 65472 to 65408, the
// 64 of the record.
TEST_F(MediaImportTest, AMediumFromTheMediaScreenIsAskedForThenAppendedAndCanBeUndone)
{
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "65472");
    EXPECT_EQ(import(true, oil), answer_items_changed);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.kinds[0], message_yes_no);
    EXPECT_EQ(presenter.texts[0],
              "Medium: Oil (Q)\nRequired memory: 64\nAvailable memory: 65472\nDo you want to add on this medium?");

    ASSERT_EQ(index().media.size(), 1u);
    EXPECT_EQ(index().length, 64u);
    const std::uint8_t* rec = doc().media.data();
    EXPECT_EQ(rec[4], 'Q');
    // The second table begins at 38: the first has its points from 22, and two points of two
    // floats take 16 bytes.
    EXPECT_EQ(rec[18], 38);
    EXPECT_FLOAT_EQ(float_at(rec + 22), 293.15f);   // kelvin
    EXPECT_FLOAT_EQ(float_at(rec + 26), 900.0f);
    // The second table's points start at 40. Skipping one point of 8 bytes and the 4 of the
    // temperature gives 52, the enthalpy of the second point.
    EXPECT_FLOAT_EQ(float_at(rec + 40 + 8 + 4), 200.0f);
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "65408");
    show_item(*s, media_item(media_field::media_list));
    EXPECT_EQ(s->get_grid_layout(), byte_list{1});
    EXPECT_EQ(caption(media_item(media_field::media_list, 1, 1)), "Oil");
    EXPECT_EQ(caption(media_item(media_field::media_list, 1, 2)), "Q");
    EXPECT_EQ(caption(media_item(media_field::media_list, 1, 3)), "64");
    EXPECT_TRUE(s->is_modified());

    // Undo takes it away, redo brings it back, and the file keeps it.
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_TRUE(index().media.empty());
    EXPECT_FALSE(s->is_modified());
    s->run_command(command_redo);
    EXPECT_EQ(index().media.size(), 1u);
    // Saved after the redo, so this also shows that a medium brought back by redo is in the block
    // that gets written, not just in the index.
    auto reopened = read_settings_file(s->save_file());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(static_cast<sett_qr7&>(*reopened).media_index.media.size(), 1u);
}

// The undo ring shares the media block that it stored last with an edit that knows the block unchanged
// since: the edit after an undone import must not take the block with the medium for its own.
TEST_F(MediaImportTest, AnEditAfterAnUndoneImportRecordsTheBlockWithoutTheMedium)
{
    // The import leaves a state with the medium in the ring, and undoing it puts the block without
    // the medium back into the document. The two now differ, which is what the following edit has
    // to notice.
    ASSERT_EQ(import(true, oil), answer_items_changed);
    s->run_command(command_undo);
    s->run_command(go_to_group_command(group_other_settings));
    const std::uint32_t barometric_pressure = item_id{54, 0, 0, other_settings_field::barometric_pressure};
    ASSERT_EQ(s->set_item_text(barometric_pressure, "105", 0, 0), answer_value_changed);
    // The field's own text after the edit is kept for comparison, so the test does not depend on
    // how the field formats the number.
    const std::string edited = show_item(*s, barometric_pressure).text;
    // Undo and redo load the edit's state from the ring instead of using what the document still
    // holds. Had the edit shared the wrong block, Oil would come back here and the length would be
    // 64 instead of 0.
    s->run_command(command_undo);
    s->run_command(command_redo);
    EXPECT_EQ(show_item(*s, barometric_pressure).text, edited);
    EXPECT_TRUE(index().media.empty());
    EXPECT_EQ(index().length, 0u);
}

// A refusal must end the request just as a successful import does. Otherwise a second file, handed
// over without a new press, would be imported.
TEST_F(MediaImportTest, NoWritesNothingAndTheRequestIsUsedUp)
{
    presenter.answer = false;
    EXPECT_EQ(import(true, oil), answer_nothing);
    EXPECT_TRUE(index().media.empty());
    // Looks at the raw block too, since the index alone would not show bytes written behind its
    // back.
    EXPECT_EQ(doc().media[2], 0);
    EXPECT_FALSE(s->is_modified());
    // The file goes only to the request that asked for it.
    EXPECT_EQ(s->import_file(bytes(oil)), answer_nothing);
    ASSERT_EQ(s->press_item(media_item(media_field::add_medium)), answer_import);
    EXPECT_EQ(s->click_item(media_item(media_field::free_bytes), false), answer_nothing);   // the next action ends it
    EXPECT_EQ(s->import_file(bytes(oil)), answer_nothing);
    // One text in all, the question of the first import: the two files that came without a request
    // were dropped without a message.
    EXPECT_EQ(presenter.texts.size(), 1u);
}

// Each case breaks one rule of the file format, and together they cover the heading, the name, the
// symbol, the separator and the count of numbers. The modified state is checked once at the end,
// as a single write by any case would show there.
TEST_F(MediaImportTest, ARefusedFileShowsItsMessageAndChangesNothing)
{
    struct refusal_case {
        bool medium;
        std::string text;
        std::string message;
    };
    const refusal_case cases[] = {
        {true, "#char Oil Q", "The file must begin with \"#medium\"."},
        {false, oil, "The file must begin with \"#char\"."},
        {false, "#chka \x80\x81 0 0 1 1", "Missing or bad name."},   // nothing of it is a display character
        {true, "#medium Oil S 20 900 100 850 # 20 40 100 200", "Missing or bad symbol of the medium."},
        {true, "#medium Oil Q 20 900 100 850", "The file must contain two tables: the first with density, the "
                                               "second with enthalpy, separated with \"#\"."},
        {false, "#chka Valve 0 0 1", "The last item in the table is incomplete."},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.text);
        expect_refused(c.medium, c.text, c.message);
    }
    EXPECT_EQ(index().length, 0u);
    EXPECT_FALSE(s->is_modified());
}

// Clashes are found by symbol or by name, and names are compared after their case is normalised:
// VALVE meets Valve. A characteristic's name must also differ from the media's, which is why brine
// is refused although no characteristic has it.
TEST_F(MediaImportTest, StoredRecordsRefuseTheSameSymbolOrNameAndTheSeventeenth)
{
    opened_with([](auto block) {
        put_medium_record(block, 0, 'Q', "Brine", 250, 300);
        put_media_record(block, 64, 128, "Valve", 64, false);
    });
    struct clash_case {
        bool medium;
        std::string text;
        std::string message;
    };
    const clash_case cases[] = {
        {true, oil, "Medium: Oil (Q)\nA medium with such a symbol is already stored."},
        {false, "#chka VALVE 0 0 1 1", "Char: Valve\nA characteristic with such a name is already stored."},
        {false, "#chka brine 0 0 1 1", "Char: Brine\nA medium with such a name is already stored."},
    };
    for (const clash_case& c : cases) {
        SCOPED_TRACE(c.text);
        expect_refused(c.medium, c.text, c.message);
    }

    // Fills both kinds to the limit of 16 with records of 64 bytes lying end to end,
    // characteristics from 0 and media from 1024. The symbols run from A to P, so Q is still free
    // and Oil is turned down for the count, not for its symbol.
    opened_with([](auto block) {
        for (int i = 0; i < user_entries_per_kind; ++i) {
            put_media_record(block, 64 * i, static_cast<std::uint8_t>(128 + i), "C" + std::to_string(10 + i), 64, false);
            put_medium_record(block, 64 * (16 + i), static_cast<std::uint8_t>('A' + i), "M" + std::to_string(10 + i),
                              250, 300);
        }
    });
    presenter.texts.clear();
    EXPECT_EQ(import(false, valve), answer_nothing);
    EXPECT_EQ(import(true, oil), answer_nothing);
    EXPECT_EQ(presenter.texts,
              (std::vector<std::string>{"A new characteristic cannot be added on. The device can store only up to 16 "
                                        "characteristics at once.",
                                        "A new medium cannot be added on. The device can store data on only up to 16 "
                                        "media at once."}));
}

// With 128 and 130 taken, the new record gets 129 and not 131. Its place in the block is a
// separate matter: it is appended at offset 128, behind both others, yet the index and the list
// show it second.
TEST_F(MediaImportTest, ACharacteristicTakesTheLowestFreeIdentifierAndItsNameIsNormalised)
{
    opened_with([](auto block) {
        put_media_record(block, 0, 128, "First", 64, false);
        put_media_record(block, 64, 130, "Third", 64, false);
    });
    EXPECT_EQ(import(false, "#chka sECOND 0 0 1 1"), answer_items_changed);
    EXPECT_EQ(presenter.texts.back(),
              "Char: Second\nRequired memory: 64\nAvailable memory: 65344\nDo you want to add on this characteristic?");
    ASSERT_EQ(index().characteristics.size(), 3u);
    EXPECT_EQ(name_of(index().characteristics[1]), "Second");
    EXPECT_EQ(index().characteristics[1].identifier, 129);
    EXPECT_EQ(index().characteristics[1].offset, 128u);
    EXPECT_EQ(caption(media_item(media_field::characteristics_list, 2, 1)), "Second");
    EXPECT_EQ(caption(media_item(media_field::characteristics_list, 2, 2)), "64");
}

// Upper and lower case must work for letters outside ASCII, in two encodings: the file and the
// captions use Windows-1250, the record uses display codes.
TEST_F(MediaImportTest, NationalLettersTakeTheCaseOfTheirBaseLetters)
{
    select_device_language(0);
    // Windows-1250 "łÓDŹ": the first becomes upper case, the others lower case.
    EXPECT_EQ(import(false, "#chka \xB3\xD3\x44\x8F 0 0 1 1"), answer_items_changed);
    ASSERT_EQ(index().characteristics.size(), 1u);
    // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(name_of(index().characteristics[0]), "\xCC\xEF" "d\xF8");   // display characters
    EXPECT_EQ(caption(media_item(media_field::characteristics_list, 1, 1)), "\xA3\xF3" "d\x9F");
}

// The room is compared with the rounded size of the record, not with its bytes of data: six points
// need 72 bytes, which count as 128.
TEST_F(MediaImportTest, ARecordThatDoesNotFitIsRefusedAndOneThatJustFitsIsTaken)
{
    opened_with([](auto block) { put_media_record(block, 0, 'A', "Big", media_block_size - 64, true); });
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "64");
    EXPECT_EQ(import(false, "#chka Six 0 0 1 1 2 2 3 3 4 4 5 5"), answer_nothing);   // 24 + 48 bytes
    EXPECT_EQ(presenter.texts.back(), "Char: Six\nRequired memory: 128\nAvailable memory: 64\nData cannot be "
                                      "entered. No enough free memory.");
    EXPECT_EQ(presenter.kinds.back(), message_ok);
    // Five points make 24 + 40 = 64 bytes, exactly what is left, so the block ends up full with 0
    // bytes free.
    EXPECT_EQ(import(false, "#chka Five 0 0 1 1 2 2 3 3 4 4"), answer_items_changed);
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "0");
    EXPECT_EQ(index().length, media_block_size);
}

// The changed bit lies inside the second record, so the chain counts as ending after Air, at 64.
// The import starts there and replaces what the broken record left.
TEST_F(MediaImportTest, AnImportWritesOverABrokenChainsRest)
{
    opened_with([](auto block) {
        put_medium_record(block, 0, 'A', "Air", 250, 300);
        put_media_record(block, 64, 128, "Broken", 128, false);
        block[64 + 30] ^= 1;
    });
    ASSERT_EQ(index().length, 64u);
    EXPECT_EQ(import(false, valve), answer_items_changed);
    EXPECT_EQ(index().length, 128u);
    ASSERT_EQ(index().characteristics.size(), 1u);
    EXPECT_EQ(name_of(index().characteristics[0]), "Valve");
    // The broken record reached to 192 and the new one ends at 128. The 64 bytes between them must
    // be cleared, so that no remains follow the chain's end.
    EXPECT_TRUE(std::all_of(doc().media.begin() + 128, doc().media.begin() + 192, [](std::uint8_t b) { return b == 0; }));
}

// The records take 128 + 64 + 64 = 256 bytes. Removing Air moves Valve from 128 to 0 and Brine
// from 192 to 64, so the chain stays without gaps and the freed bytes all lie at its end.
TEST_F(MediaImportTest, RemovingARecordMovesTheOthersDownAndCanBeUndone)
{
    opened_with([](auto block) {
        put_media_record(block, 0, 'A', "Air", 128, true);
        put_media_record(block, 128, 128, "Valve", 64, false);
        put_medium_record(block, 192, 'B', "Brine", 250, 300);
    });
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "65216");
    // Air, the first of the list and of the block.
    EXPECT_EQ(remove(media_field::media_list, 1), answer_items_changed);
    EXPECT_EQ(index().length, 128u);
    ASSERT_EQ(index().media.size(), 1u);
    EXPECT_EQ(name_of(index().media[0]), "Brine");
    EXPECT_EQ(index().media[0].offset, 64u);
    EXPECT_EQ(index().characteristics[0].offset, 0u);
    EXPECT_EQ(caption(media_item(media_field::free_bytes)), "65344");
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(remove(media_field::characteristics_list, 1), answer_items_changed);
    EXPECT_EQ(index().length, 64u);
    // A row past the list asks nothing.
    EXPECT_EQ(s->click_item(media_item(media_field::media_list, 2, 1), false), answer_nothing);
    // Two removals, so two steps back; after them the length is 256 again and the document counts
    // as unmodified.
    s->run_command(command_undo);
    s->run_command(command_undo);
    EXPECT_EQ(index().length, 256u);
    EXPECT_FALSE(s->is_modified());
}

// Media in imperial settings are written in the document's units and kept in kelvin, kilograms per cubic
// metre and kilojoules per kilogram.
struct ImperialMediaImportTest : MediaImportTest {
    ImperialMediaImportTest() : MediaImportTest(settings_type_imperial) {}
};

TEST_F(ImperialMediaImportTest, TheNumbersAreConvertedFromTheDocumentsUnits)
{
    ASSERT_EQ(import(true, "#medium Oil Q 32 62.428 212 59 # 32 0 212 180"), answer_items_changed);
    const std::uint8_t* rec = doc().media.data();
    EXPECT_NEAR(float_at(rec + 22), 273.15f, 1e-3);
    EXPECT_NEAR(float_at(rec + 26), 1000.0f, 0.01);
    EXPECT_NEAR(float_at(rec + 30), 373.15f, 1e-3);
    EXPECT_NEAR(float_at(rec + 40 + 8 + 4), 418.68f, 0.01);
}

namespace {

// The configurator of application A in the editor, at its medium step with the import entry chosen.
struct ConfiguratorImportTest : ::testing::Test {
    configured_document d;

    ConfiguratorImportTest()
    {
        select_device_language(1);
        d.doc.start_editor();
        // Makes the configured document the unmodified starting point, so a later modified state
        // comes from the test's own steps.
        d.doc.reset_undo();
        EXPECT_EQ(d.owner->press_item(installation_button(0)), popup_configurator);
        d.choose(configurator_item(3), 2);   // a closed loop of a liquid
        d.owner->press_item(configurator_item(6));
        // The import entry is the last option, at 1 while Water is the only medium. Choosing it
        // imports nothing yet; it turns the button's caption into ADD ON, and pressing that button
        // makes the request.
        d.choose(configurator_item(3), 1);   // no user media yet: Water, then the import entry
        EXPECT_EQ(d.caption(configurator_item(6)), "ADD ON");
    }
};

}  // namespace

// The new medium takes the import entry's old place in the options, at 1, and is chosen there, so
// the configurator can go on with NEXT as if it had been picked from the list.
TEST_F(ConfiguratorImportTest, AnImportedMediumBecomesTheAnswerAndTheInstallationsMedium)
{
    ASSERT_EQ(d.owner->press_item(configurator_item(6)), answer_import);
    EXPECT_EQ(d.owner->import_file(bytes(oil)), answer_items_changed);
    // Starts at a value that is no position in the list, so that the check below cannot pass
    // unless the call sets it.
    std::uint8_t chosen = 255;
    EXPECT_EQ(d.options(configurator_item(3), chosen), (string_list{"Water", "Oil", "Add on a new medium from a file."}));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(d.caption(configurator_item(6)), "NEXT");
    // No snapshot while the configurator is open; completing it records the medium with the installation.
    EXPECT_FALSE(d.owner->is_modified());
    d.owner->press_item(configurator_item(6));   // heating
    d.owner->press_item(configurator_item(6));   // the loop's flow: a mass flowmeter
    EXPECT_EQ(d.owner->press_item(configurator_item(6)), answer_popup_rebuild);
    EXPECT_EQ(d.application(0).description.code, 'Q');
    EXPECT_TRUE(d.owner->is_modified());

    // The medium is in use: it cannot be removed.
    d.owner->run_command(go_to_group_command(group_media));
    // The question still comes for a medium in use. The use is checked after the answer, so the
    // refusal appears as a message and the command answers nothing.
    ASSERT_EQ(d.owner->click_item(media_item(media_field::media_list, 1, 1), false), answer_question);
    EXPECT_EQ(d.owner->run_command(answer_command(0)), answer_nothing);
    EXPECT_EQ(d.presenter.texts.back(), "This medium cannot be removed, for it is currently in use.");
    EXPECT_EQ(d.doc.media_index.media.size(), 1u);

    // One undo step takes back the installation and the medium.
    d.owner->run_command(command_undo);
    EXPECT_TRUE(d.doc.media_index.media.empty());
    EXPECT_FALSE(d.owner->is_modified());
}

// Cancelling drops the installation's answers but not the medium, which is already in the block.
// It becomes a change of its own, with one undo step that takes it back.
TEST_F(ConfiguratorImportTest, AMediumImportedBeforeTheConfiguratorIsCancelledStaysAsAChange)
{
    ASSERT_EQ(d.owner->press_item(configurator_item(6)), answer_import);
    ASSERT_EQ(d.owner->import_file(bytes(oil)), answer_items_changed);
    EXPECT_EQ(d.owner->run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(d.application(0).description, installation_record{});
    EXPECT_EQ(d.doc.media_index.media.size(), 1u);
    EXPECT_TRUE(d.owner->is_modified());   // closing the document asks to save
    d.owner->run_command(command_undo);
    EXPECT_TRUE(d.doc.media_index.media.empty());
    EXPECT_FALSE(d.owner->is_modified());
}

// Counterpart of the test above: with nothing imported, closing the configurator must not mark the
// document as modified.
TEST_F(ConfiguratorImportTest, AFailedImportLeavesTheImportEntryAndACancelLeavesNothing)
{
    ASSERT_EQ(d.owner->press_item(configurator_item(6)), answer_import);
    EXPECT_EQ(d.owner->import_file(bytes("#medium Oil D")), answer_nothing);
    EXPECT_EQ(d.caption(configurator_item(6)), "ADD ON");
    d.owner->run_command(command_close_popup);
    EXPECT_FALSE(d.owner->is_modified());
}

// Closing the popup does not end the request, unlike a click on an item of the media screen. The
// file that comes afterwards is imported as an ordinary change, though no configurator is left to
// take the medium as its answer.
TEST_F(ConfiguratorImportTest, AConfiguratorClosedBeforeTheFileCameTakesNothingBack)
{
    ASSERT_EQ(d.owner->press_item(configurator_item(6)), answer_import);
    d.owner->run_command(command_close_popup);
    EXPECT_EQ(d.owner->import_file(bytes(oil)), answer_items_changed);
    EXPECT_EQ(d.doc.media_index.media.size(), 1u);
    EXPECT_TRUE(d.owner->is_modified());
}

namespace {

using namespace inputs_test;
using namespace measuring;

struct CharacteristicImportTest : inputs_fixture {
    CharacteristicImportTest() { assign(a_flow, 1); }
    int from_file()
    {
        const std::uint32_t characteristic = input_item(1, input_field::characteristic);
        // The import entry is the last option, and its position moves with the stored
        // characteristics: 1 after Linear alone, 2 once Valve is there. It is therefore worked out
        // from the options shown at the moment.
        return choose(characteristic, int(show(characteristic).options.size()) - 1);
    }
};

}  // namespace

TEST_F(CharacteristicImportTest, TheImportedCharacteristicBecomesTheInputsAndCannotBeRemovedWhileUsed)
{
    ASSERT_EQ(from_file(), answer_import);
    presenter.answer = false;
    EXPECT_EQ(s->import_file(bytes(valve)), answer_nothing);
    EXPECT_EQ(input(1).characteristic()->stored, 0);

    presenter.answer = true;
    // The refused import has used up its request, so the entry must be chosen again before the
    // second file.
    ASSERT_EQ(from_file(), answer_import);
    EXPECT_EQ(s->import_file(bytes(valve)), answer_structure);
    // 128 is the lowest identifier of a user characteristic, and the input refers to the record by
    // it. The 0 before the import is the linear one.
    EXPECT_EQ(input(1).characteristic()->stored, 128);
    const shown_item shown = show(input_item(1, input_field::characteristic));
    EXPECT_EQ(shown.options, (string_list{"Linear", "Valve", "From file..."}));
    EXPECT_EQ(shown.chosen, 1);
    // The image holds it: a file written now reads back with it.
    auto reopened = read_settings_file(s->save_file());
    ASSERT_NE(reopened, nullptr);
    // Inputs are looked up in the current document, so it is switched to the reopened one before
    // the input is read there.
    current_document = static_cast<sett_qr7*>(reopened.get());
    EXPECT_EQ(static_cast<Par_Wej1&>(*input_of_document(0)).characteristic()->stored, 128);

    s->run_command(go_to_group_command(group_media));
    ASSERT_EQ(s->click_item(media_item(media_field::characteristics_list, 1, 1), false), answer_question);
    EXPECT_EQ(s->run_command(answer_command(0)), answer_nothing);
    EXPECT_EQ(presenter.texts.back(), "This characteristic cannot be removed, for it is currently in use.");
    // The refused removal left no undo step of its own, so a single undo reaches the import and
    // takes back the record together with the input's reference to it.
    s->run_command(command_undo);   // the import
    EXPECT_TRUE(doc().media_index.characteristics.empty());
    EXPECT_EQ(input(1).characteristic()->stored, 0);
}
