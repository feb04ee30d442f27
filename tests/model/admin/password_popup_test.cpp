// The name and password pop-up in its four modes, opened as the screens open it and driven through sett:
// what it shows, how a typed name is normalised, every rule that refuses a confirm, and what a confirm
// stores into the users area or the Ethernet port.
#include "tests/model/admin/admin_fixture.h"

#include <vector>

#include "model/communication/ethernet_port.h"
#include "model/lcd/lcd.h"
#include "tests/model/image_bytes.h"

namespace admin_test {
namespace {

constexpr std::size_t website_password_offset = 10838 + 21;   // in the Ethernet port's image bytes
// The item on frame 54 whose press opens the pop-up in its website mode.
constexpr std::uint32_t website_item = item_id{54, 0, 0, 38};

// The mode character itself serves as the frame number of the pop-up's items, so the same field
// has a different item in each mode: in mode '=' the items belong to frame 61.
constexpr std::uint32_t popup_item(char mode, int field)
{
    return item_id{std::uint8_t(mode), 0, 0, std::uint8_t(field)};
}

// Steps shared by the tests: open a pop-up, type into its fields, confirm. The users mode needs a
// user named Olga put in beforehand, since open looks for her row by name.
struct PasswordPopup : admin_fixture {
    // Opens the pop-up of `mode` as its screen does; the users mode on the user in slot 2 ("Olga").
    popup6X* open(char mode)
    {
        switch (mode) {
        case password_mode_new_user:
            EXPECT_EQ(s->press_item(admin_item(admin_field::new_user)), popup_new_user);
            break;
        case password_mode_user:
            // Clicking a user's name first raises a question, and only its answer 1 leads to the
            // password pop-up.
            EXPECT_EQ(s->click_item(name_item(olga_row()), false), answer_question);
            EXPECT_EQ(s->run_command(answer_command(1)), popup_user_password);
            break;
        case password_mode_admin:
            EXPECT_EQ(s->press_item(admin_item(admin_field::admin_password)), popup_admin_password);
            break;
        default:
            EXPECT_EQ(s->press_item(website_item), popup_website_password);
            break;
        }
        // Null when the pop-up on top is of another type, which is why the tests assert the result
        // before using it.
        return open_popup();
    }
    // Searches by caption because a row is not a slot number: rows count from 1 and slots from 0,
    // and a user added during a test can shift the rows. Returns 0, which is no user's row, when
    // Olga is not listed.
    int olga_row()
    {
        for (int row = 1; row <= user_slot_count; ++row)
            if (show(name_item(row)).caption == "Olga") return row;
        return 0;
    }
    // Goes through the document as a control would, so a name is normalised on the way. Tests that
    // need a field exactly as given write it into the pop-up's members instead.
    int type(char mode, int field, const std::string& text)
    {
        return s->set_item_text(popup_item(mode, field), text, 0, 0);
    }
    // A refused confirm answers answer_nothing. An accepted one answers answer_popup_refresh in
    // the two modes for users and answer_popup_closed for the administrator's and the website's
    // password.
    int confirm(char mode) { return s->press_item(popup_item(mode, password_field::confirm)); }
    // Reads the number from three bytes, lowest first: 8642 lies there as C2 21 00, that is 194 +
    // 33 * 256. Seven digits give at most 9999999, which still fits into 24 bits.
    std::uint32_t website_password()
    {
        const image_bytes b = image_at(doc(), website_password_offset, 3);
        return b[0] | b[1] << 8 | b[2] << 16;
    }
};

TEST(UserNames, AreOneWordOfLettersWithACapitalFirst)
{
    struct name_case {
        std::string typed, stored;
    };
    // Characters that are not letters go first, then the case is set: "jAN kOWAL 2" loses its
    // spaces and the digit, and the rest becomes one capital followed by small letters.
    const name_case cases[] = {
        {"jAN kOWAL 2", "Jankowal"},
        {"  9anna", "Anna"},             // the first letter is capitalised wherever the removed ones stood
        {"\xE5wa\xD3", "\xC5wa\xF3"},     // national letters change case as plain ones do
        {"\xE4x\xC2y", "Xy"},             // other characters with bit 7 are not letters
        {"-.,_ 123", ""},
    };
    for (const name_case& c : cases) EXPECT_EQ(normalised_user_name(c.typed), c.stored) << c.typed;
}

TEST_F(PasswordPopup, EachModeShowsItsFieldsAndItsButton)
{
    put_user(2, "Olga");
    struct mode_case {
        char mode;
        bool name, note;
        const char* mark;
        const char* button;
    };
    const mode_case cases[] = {
        {password_mode_new_user, true, false, "", "ADD ON"},
        {password_mode_user, true, true, "*", "OK"},
        {password_mode_admin, false, false, "", "OK"},
        {password_mode_website, false, false, "", "OK"},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(open(c.mode), nullptr);
        const shown_item name = show(popup_item(c.mode, password_field::name));
        // Flags of 0 mean that the pop-up has no such item in this mode. The check of field 9
        // further down relies on the same.
        EXPECT_EQ(name.flags != 0, c.name);
        if (c.name) {
            EXPECT_EQ(name.caption, "Name");
        }
        EXPECT_EQ(name.text, c.mode == password_mode_user ? "Olga" : "");
        EXPECT_EQ(show(popup_item(c.mode, password_field::password)).caption, std::string("Enter password:") + c.mark);
        EXPECT_EQ(show(popup_item(c.mode, password_field::repeat)).caption, std::string("Re-enter password:") + c.mark);
        const shown_item note = show(popup_item(c.mode, password_field::note));
        EXPECT_EQ(note.flags != 0, c.note);
        if (c.note) {
            EXPECT_EQ(note.caption, "* If you don't want to change the password, leave these fields empty.");
        }
        EXPECT_EQ(show(popup_item(c.mode, password_field::confirm)).caption, c.button);
        EXPECT_EQ(show(popup_item(c.mode, 9)).flags, 0);

        // What is typed stays in the pop-up until it is confirmed. Closing it drops the text, so
        // after all four modes the document still counts as unmodified.
        EXPECT_EQ(type(c.mode, password_field::password, "123"), answer_value_changed);
        EXPECT_EQ(show(popup_item(c.mode, password_field::password)).text, "123");
        EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    }
    EXPECT_FALSE(s->is_modified());
    EXPECT_TRUE(presenter.texts.empty());
}

// A password box shows what was typed as "*"s and sends it back when it is left without typing: no edit, no
// message, and the confirm stores what was typed. In mode '=' the boxes left empty keep the old password.
TEST_F(PasswordPopup, APasswordBoxLeftWithoutTypingIsNoEdit)
{
    put_user(2, "Olga");
    const std::uint32_t olga_password = 4567;
    users().users[2].password = olga_password;
    const struct {
        char mode;
        const char* typed;   // "" leaves both boxes as they opened
    } cases[] = {{password_mode_new_user, "2468"},
                 {password_mode_user, ""},
                 {password_mode_user, "13579"},
                 {password_mode_admin, "97531"},
                 {password_mode_website, "8642"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + std::string(" ") + c.typed);
        popup6X* p = open(c.mode);
        ASSERT_NE(p, nullptr);
        // A new user without a name would be refused at the confirm, whatever the password.
        if (c.mode == password_mode_new_user) type(c.mode, password_field::name, "Zofia");
        for (int field : {password_field::password, password_field::repeat}) {
            if (*c.typed) {
                ASSERT_EQ(type(c.mode, field, c.typed), answer_value_changed);
            }
        }
        // Drops anything reported so far, so that the check below concerns only the leaving of the
        // boxes.
        presenter.texts.clear();
        for (int field : {password_field::password, password_field::repeat}) {
            const std::string shown = show(popup_item(c.mode, field)).text;
            EXPECT_EQ(shown, c.typed);
            // Left twice, because the first return of the unchanged text must not alter the state
            // in a way that makes the second count as an edit.
            for (int leave = 0; leave < 2; ++leave) EXPECT_EQ(type(c.mode, field, shown), answer_nothing);
        }
        EXPECT_TRUE(presenter.texts.empty());
        EXPECT_EQ(p->password, c.typed);
        EXPECT_EQ(p->repeat, c.typed);
        EXPECT_NE(confirm(c.mode), answer_nothing);
        const std::uint32_t typed = password_number(c.typed);
        switch (c.mode) {
        // Only slot 2 is taken, so the new user goes into slot 0, the lowest free one.
        case password_mode_new_user: EXPECT_EQ(users().users[0].password, typed); break;
        // With both boxes empty the number 4567 put in above must still be there. The next row
        // replaces it with 13579.
        case password_mode_user: EXPECT_EQ(users().users[2].password, *c.typed ? typed : olga_password); break;
        case password_mode_admin: EXPECT_EQ(users().admin_password, typed); break;
        default: EXPECT_EQ(website_password(), typed); break;
        }
        // A confirm normally takes the pop-up away; one still open is closed here so that the next
        // round starts without it.
        if (open_popup()) s->run_command(command_close_popup);
    }
}

TEST_F(PasswordPopup, ATypedNameShowsNormalised)
{
    ASSERT_NE(open(password_mode_new_user), nullptr);
    EXPECT_EQ(type(password_mode_new_user, password_field::name, "eWA 2b"), answer_value_changed);
    EXPECT_EQ(show(popup_item(password_mode_new_user, password_field::name)).text, "Ewab");
}

// Each rule refuses with its message; the pop-up stays open with what was typed and nothing is stored.
TEST_F(PasswordPopup, EveryRuleRefusesWithItsMessageAndStoresNothing)
{
    put_user(2, "Olga");
    put_user(4, "Ewa");
    put_user(5, "\xCCukasz");   // a national capital
    // Both names have nine characters, the most that fit into the ten bytes of a slot with the
    // closing NUL. They differ only in width, on either side of the limit of 49, so the wide one
    // passes the length rule and fails on width alone. One more letter makes the narrow one too
    // long.
    const std::string wide = "A" + std::string(8, '\xE1'), narrow = "Aaaaaaaaa";   // 0xE1 is a wide national letter
    ASSERT_GT(lcd_text_width_in_font(0, wide), 49);
    ASSERT_LE(lcd_text_width_in_font(0, narrow), 49);
    struct refusal_case {
        char mode;
        std::string name, password, repeat;
        int language;
        std::string message;
    };
    // Each row breaks one rule with the rest in order. The length limits depend on the mode: 1234
    // is long enough for a user but not for the administrator, who needs five digits. Ewa is
    // refused even with empty passwords, so keeping the password does not skip the name rules.
    // Language 0 stands in the one row where Lukasz must clash with the name spelled with a
    // national capital.
    const refusal_case cases[] = {
        {password_mode_new_user, "", "123", "123", 1, "Enter user's name."},
        {password_mode_new_user, narrow + "i", "123", "123", 1, "The name is too long."},
        {password_mode_new_user, wide, "123", "123", 1, "The name is too wide to be displayed correctly."},
        {password_mode_user, "Ewa", "", "", 1, "The name entered is already used by another user."},
        {password_mode_new_user, "Lukasz", "123", "123", 0, "Podana nazwa nie r"},
        {password_mode_new_user, "Zofia", "12", "12", 1, "The password's length must range from 3 to 7 digits."},
        {password_mode_website, "", "12345678", "12345678", 1, "The password's length must range from 3 to 7 digits."},
        {password_mode_admin, "", "1234", "1234", 1, "The admin password's length must range from 5 to 7 digits."},
        {password_mode_admin, "", "12345678", "12345678", 1, "The admin password's length must range from 5 to 7 digits."},
        {password_mode_user, "Olga", "1203", "1203", 1, "Password may contain only digits from 1 to 9."},
        {password_mode_website, "", "12a4", "12a4", 1, "Password may contain only digits from 1 to 9."},
        {password_mode_admin, "", "7777777", "7777777", 1,
         "PASSWORD TOO SIMPLE\nAt least one digit must differ from the others."},
        {password_mode_user, "Olga", "1234", "1243", 1, "The password has been re-entered incorrectly."},
        {password_mode_new_user, "Zofia", "", "", 1, "No password entered."},
        {password_mode_admin, "", "", "", 1, "No password entered."},
        {password_mode_website, "", "", "", 1, "No password entered."},
    };
    // A full copy of the users area, so the comparison after the loop would notice a change in any
    // slot or setting, not just in the fields a row aims at.
    const users_area before = users();
    const std::uint32_t website_before = website_password();
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.mode + (" " + c.name + " " + c.password));
        popup6X* p = open(c.mode);
        ASSERT_NE(p, nullptr);
        // Written straight into the pop-up, past the normalising and checks of typing, so that the
        // confirm alone has to refuse them.
        p->name = c.name;
        p->password = c.password;
        p->repeat = c.repeat;
        select_device_language(c.language);
        presenter.texts.clear();
        EXPECT_EQ(confirm(c.mode), answer_nothing);
        // Set back to English at once, before the checks, as later rows compare English messages.
        select_device_language(1);
        // Exactly one message: the confirm stops at the first rule that fails.
        ASSERT_EQ(presenter.texts.size(), 1u);
        // Compared only as far as the expected text goes, which lets the Polish row give just the
        // beginning of its message.
        EXPECT_EQ(presenter.texts[0].substr(0, c.message.size()), c.message);
        // The same object as before the confirm, not a pop-up opened anew, so the user can correct
        // what was typed.
        ASSERT_EQ(open_popup(), p);
        EXPECT_EQ(p->password, c.password);
        EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    }
    EXPECT_EQ(users(), before);
    EXPECT_EQ(website_password(), website_before);
    EXPECT_FALSE(s->is_modified());
}

TEST_F(PasswordPopup, ANameLikeAnotherOnlyByNationalLettersPassesOutsidePolish)
{
    put_user(5, "\xCCukasz");
    ASSERT_NE(open(password_mode_new_user), nullptr);
    open_popup()->name = "Lukasz";
    open_popup()->password = open_popup()->repeat = "123";
    // The same pair of names is refused in the table above under language 0. Here that language is
    // not selected, and the name is stored without the national letter.
    EXPECT_EQ(confirm(password_mode_new_user), answer_popup_refresh);
    EXPECT_EQ(name_of(users().users[0]), "Lukasz");
}

// A removed user leaves its rights, password and the bytes behind its name in the slot: the new user
// takes the slot with rights 0, its own password, and the old bytes behind its NUL.
TEST_F(PasswordPopup, ANewUserTakesTheLowestFreeSlotWithNoRights)
{
    put_user(0, "Adam");
    user_slot& old = users().users[1];
    // A first byte of 0 marks the slot as free; the rest is what an earlier name left. Storing
    // "Bo" with its NUL overwrites three bytes, and from the fourth, 'n', the old ones stay.
    old.name = {0, 'l', 'd', 'n', 'a', 'm', 'e', 'x', 'y', 'z'};
    old.rights = 0x1FF;
    old.password = 999;
    // The slot was changed behind the document's back. Reading it again and clearing the undo
    // steps makes this state the one that the undo below returns to.
    reopen();
    ASSERT_NE(open(password_mode_new_user), nullptr);
    type(password_mode_new_user, password_field::name, "bo");
    type(password_mode_new_user, password_field::password, "1234567");
    type(password_mode_new_user, password_field::repeat, "1234567");
    EXPECT_EQ(confirm(password_mode_new_user), answer_popup_refresh);
    EXPECT_TRUE(presenter.texts.empty());
    // The pop-up is gone although the answer was a refresh and not answer_popup_closed.
    EXPECT_EQ(doc().popups.count(), 0);
    const user_slot& stored = users().users[1];
    EXPECT_EQ(stored.name, (std::array<std::uint8_t, 10>{'B', 'o', 0, 'n', 'a', 'm', 'e', 'x', 'y', 'z'}));
    EXPECT_EQ(stored.password, 1234567u);
    EXPECT_EQ(stored.rights, 0u);
    EXPECT_EQ(s->query_item(name_item(2), *std::make_unique<std::uint8_t>()), "Bo");
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    // One undo takes back the whole entry, including the rights that the confirm had set to 0.
    EXPECT_EQ(users().users[1].rights, 0x1FFu);
}

TEST_F(PasswordPopup, AUsersUnchangedNameWithEmptyPasswordsKeepsThePassword)
{
    put_user(2, "Olga");
    users().users[2].password = 4321;
    reopen();
    ASSERT_NE(open(password_mode_user), nullptr);
    // Nothing was typed: the name meets no clash with the user's own slot, the empty boxes keep
    // the password, and no change or message results.
    EXPECT_EQ(confirm(password_mode_user), answer_popup_refresh);
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_EQ(users().users[2].password, 4321u);
    EXPECT_FALSE(s->is_modified());

    ASSERT_NE(open(password_mode_user), nullptr);
    type(password_mode_user, password_field::name, "helga");
    type(password_mode_user, password_field::password, "998");
    type(password_mode_user, password_field::repeat, "998");
    EXPECT_EQ(confirm(password_mode_user), answer_popup_refresh);
    // One message for the password; the new name, stored by the same confirm, brings none of its
    // own.
    EXPECT_EQ(presenter.texts, (std::vector<std::string>{"The password has been changed."}));
    EXPECT_EQ(name_of(users().users[2]), "Helga");
    EXPECT_EQ(users().users[2].password, 998u);
    EXPECT_TRUE(s->is_modified());
}

TEST_F(PasswordPopup, TheAdministratorAndWebsitePasswordsAreStoredAsNumbers)
{
    ASSERT_NE(open(password_mode_admin), nullptr);
    type(password_mode_admin, password_field::password, "98765");
    type(password_mode_admin, password_field::repeat, "98765");
    EXPECT_EQ(confirm(password_mode_admin), answer_popup_closed);
    EXPECT_EQ(users().admin_password, 98765u);

    ASSERT_NE(open(password_mode_website), nullptr);
    type(password_mode_website, password_field::password, "123");
    type(password_mode_website, password_field::repeat, "123");
    EXPECT_EQ(confirm(password_mode_website), answer_popup_closed);
    EXPECT_EQ(website_password(), 123u);
    // The number must be in the port object as well as in the image bytes read above.
    EXPECT_EQ(doc().groups.ethernet->website_password(), 123u);
    // One message for each of the two confirms.
    EXPECT_EQ(presenter.texts, (std::vector<std::string>(2, "The password has been changed.")));
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(doc().popups.count(), 0);
}

}  // namespace
}  // namespace admin_test
