// The name and password pop-up: one device-style pop-up for four dialogs, a new user, a user's name and
// password, the administrator's password and the device website's password. Its mode character is also
// its popup id. It holds what the user types until the confirm button checks it with the device's rules
// and stores it.
#pragma once

#include <cstdint>
#include <string>

#include "model/sett_fields_dialogs.h"
#include "model/tree/popups.h"

enum password_mode : char {
    password_mode_new_user = '<',   // popup id 60
    password_mode_user = '=',       // 61
    password_mode_admin = '>',      // 62
    password_mode_website = '?',    // 63
};


constexpr std::size_t user_name_max = 9;     // characters; the tenth byte of the field is its NUL
constexpr int user_name_max_width = 49;      // pixels in the device's small font

// The name as it is stored: letters only, the first capital, the others small. A character with bit 7
// set is a letter only when it is one of the national letters of the display character set.
std::string normalised_user_name(std::string name);
// A password as it is stored: its digits read as one decimal number, in three bytes.
std::uint32_t password_number(const std::string& digits);

class popup6X final : public popup {
public:
    // `slot` is the user slot of the new-user and user modes (0 in the others); in the user mode the
    // name starts as that user's name.
    popup6X(char mode, std::uint8_t slot);

    void fill(std::uint32_t item) override;
    void help(std::uint32_t) override {}   // the pop-up has no help texts
    std::uint8_t edit(std::uint32_t item) override;
    std::uint8_t popup_id() override { return static_cast<std::uint8_t>(mode); }

    char mode;
    std::uint8_t user_slot;
    // What the user typed, in display characters, until the confirm button stores it.
    std::string name, password, repeat;

private:
    bool has_name() const { return mode == password_mode_new_user || mode == password_mode_user; }
    // The device text of the first rule that the typed texts break (0: none; -1: the fixed Polish
    // message about a name too like another).
    int refusal() const;
    int name_refusal() const;
    int password_refusal() const;
    std::uint8_t confirm();
    // field := text; answers whether that changed it.
    static std::uint8_t take(std::string& field, std::string text);
};
