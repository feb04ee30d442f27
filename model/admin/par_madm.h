// The administration menu, the document's second parameter tree: which of nine operator commands need a
// user's right, the users with their rights, the automatic log-out and the minimum password length. Its
// values live in the users area, not in the settings image: the tree's eleven bytes are the area's
// administration settings, and the users list works on the users themselves.
#pragma once

#include <array>
#include <cstdint>

#include "model/params/par_opcja.h"
#include "model/tree/par.h"

constexpr int protected_command_count = 9;
// Right r of a user (1..9, bit r - 1) belongs to protected command r. Right 6, the main settings, stands
// for all settings: rights 6 to 9 go together.
constexpr int main_settings_right = 6;
constexpr std::uint32_t right_bit(int r) { return 1u << (r - 1); }
constexpr std::uint32_t all_settings_rights = right_bit(6) | right_bit(7) | right_bit(8) | right_bit(9);
constexpr bool within_main_settings(int r) { return r > main_settings_right && r <= protected_command_count; }

// The children of the administration root, in menu order; the layout puts the leaves 2 and 3 first.
enum admin_child : std::uint8_t {
    admin_commands = 0,
    admin_users = 1,
    admin_log_out = 2,
    admin_password_length = 3,
    admin_child_count = 4,
};

// Protected command 6, the main settings: protecting or unprotecting it does the same to commands 7 to 9.
class Par_Czynn1 final : public Par_Opcja {
public:
    Par_Czynn1();
    void on_change(std::uint8_t old) override;
    std::array<Par_Opcja*, 3> within{};   // commands 7, 8 and 9
};

// Protected commands 7 to 9 (threshold, screen and archive settings): protecting one protects the main
// settings too.
class Par_Czynn2 final : public Par_Opcja {
public:
    Par_Czynn2(int command, Par_Opcja& main_settings);
    void on_change(std::uint8_t old) override;

private:
    Par_Opcja& main_settings_;
};

// The nine protected commands, command r at child r - 1.
class Par_Czynn final : public Par_Gr {
public:
    Par_Czynn();
    // A command byte other than 0 and 1 from a file reads as 1: it protects the command (every reader
    // takes a nonzero byte so) and its box can be unchecked, which a flip of bit 0 alone would not do.
    void layout(image_cursor& cursor, transfer_mode mode) override;
    // Command r (1..9) needs a user's right.
    bool is_protected(int r) const;

private:
    Par_Opcja& command(int r) const { return static_cast<Par_Opcja&>(*child(r - 1)); }
};

class Par_MAdm final : public Par_Gr {
public:
    Par_MAdm();
    // An accepted edit writes the whole tree into its eleven bytes at once.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    Par_Czynn& commands() const { return static_cast<Par_Czynn&>(*child(admin_commands)); }
};
