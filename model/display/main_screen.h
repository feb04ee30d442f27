// The main screens of the six applications: for each, whether auto-browse shows it and four tables
// (pages), each printed large (three rows) or small (five rows), whose rows show process values or their
// totalisers. The editor draws a table as the display shows it and places items into its rows by clicks
// on that picture. The six main screens are the copies of one selectable group.
#pragma once

#include <string>

#include "model/params/par_opcja.h"
#include "model/tree/par_opkan.h"
#include "model/tree/popups.h"

class copy_writes;
class Par_PlanGl;

constexpr int main_screen_table_count = 4;
constexpr int table_row_limit = 5;

enum table_print : std::uint8_t { print_large = 0, print_small = 1 };

// The children of an application's main screen, and of one of its tables.
enum main_screen_child : int { main_screen_auto_browse = 0, first_main_screen_table = 1 };
enum main_table_child : int { main_table_print = 0, first_main_table_row = 1 };

// What a row shows: a process value, or its totaliser of `variant`; value -1 when it shows nothing.
struct row_item {
    int value = -1;
    std::uint8_t variant = 0;
    bool shown() const { return value >= 0; }
};

// The item that row code `code` shows on the main screen of application a: nothing for an empty code, a
// value without display screens, a value of another application, or a totaliser that is off (the row
// keeps its code all the same).
row_item shown_row_item(std::uint8_t code, int a);

// A row of a table: its code (row_codes.h), 255 while empty.
class Par_Wiersz final : public Par_Poj {
public:
    Par_Wiersz(Par_PlanGl& screen, std::uint8_t row);
    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    void list_copy_fields(copy_fields& fields) override;
    // "Row n -> " and the short name of what it shows, or "Empty".
    bool report_line(std::string& buffer) override;

    std::uint8_t code;

private:
    Par_PlanGl& screen_;
    std::uint8_t row_;
};

// A table of the main screen: its print size and five rows, of which a large print shows the first three.
class Par_Tab final : public Par_Gr {
public:
    Par_Tab(Par_PlanGl& screen, int page);
    // Draws the table into the LCD preview as the display shows it.
    void fill() override;
    // A click on the picture: the primary button puts the main screen grid's selected item into the row
    // clicked, the secondary one asks whether to remove what the row shows.
    std::uint8_t apply() override;
    std::uint8_t own_help() override;
    void name_text(std::string& buffer) override;
    bool child_available(int i) override;

    bool small_print() const;
    Par_Wiersz& row(int r) const;

private:
    Par_PlanGl& screen_;
};

// The main screen of the application of the current copy.
class Par_PlanGl final : public Par_OpKan {
public:
    explicit Par_PlanGl(copy_writes& writes);
    void reset() override;
    // "Main screen".
    void name_text(std::string& buffer) override;
    void select_copy(std::uint8_t k) override;

    Par_Tab& table(int t) const;

private:
    copy_writes& writes_;
};

// The question about a row that shows an item: its one answer, "Remove", empties the row.
class cont_ms final : public context {
public:
    cont_ms(Par_PlanGl& screen, Par_Wiersz& row);
    std::uint8_t answer(std::uint8_t index) override;

private:
    Par_PlanGl& screen_;
    std::uint8_t copy_;   // the row belongs to this copy, whichever is current when the answer comes
    Par_Wiersz& row_;
};

// A menu name without its last two characters (" $").
std::string without_placeholder(const char* name);
