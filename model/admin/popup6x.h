// The name and password pop-up: one device-style pop-up for four dialogs, a new user, a user's name and
// password, the administrator's password and the device website's password. Its mode character is also
// its popup id.
#pragma once

#include <cstdint>
#include <string>

#include "model/tree/popups.h"

enum password_mode : char {
    password_mode_new_user = '<',   // popup id 60
    password_mode_user = '=',       // 61
    password_mode_admin = '>',      // 62
    password_mode_website = '?',    // 63
};

// STAND-IN(name and password pop-up): it opens and closes; it shows, takes and stores nothing yet.
class popup6X final : public popup {
public:
    // `slot` is the user slot of the new-user and user modes (0 in the others); in the user mode the
    // name starts as that user's name.
    popup6X(char mode, std::uint8_t slot);

    void fill(std::uint32_t) override {}
    void help(std::uint32_t) override {}   // the pop-up has no help texts
    std::uint8_t edit(std::uint32_t) override { return 0; }
    std::uint8_t popup_id() override { return static_cast<std::uint8_t>(mode); }

    char mode;
    std::uint8_t user_slot;
    // What the user typed, in display characters, until the confirm button stores it.
    std::string name, password, repeat;
};
