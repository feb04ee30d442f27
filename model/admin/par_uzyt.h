// The users list of the administration menu: up to 25 users, each with a name, a password and nine rights,
// kept in the users area and shown in ascending order of their names. It is one item addressed by a
// column (the document's presentation kind: 0 the name, 1 to 9 a right, new_user_column the new-user
// button) and a row (the document's cell: row C shows the C-th user of the name order, 0 asks for the
// number of rows).
#pragma once

#include <cstdint>
#include <string>

#include "model/tree/par.h"
#include "model/tree/popups.h"

class Par_Czynn;

constexpr std::uint8_t user_name_column = 0;
constexpr std::uint8_t new_user_column = 255;

class Par_Uzyt final : public Par_Poj {
public:
    explicit Par_Uzyt(Par_Czynn& commands);

    // The users and the legend of the protected commands, written into the report directly.
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;
    // A name and password pop-up of the list has finished: the frame shows the users again.
    std::uint8_t popup_done(popup*) override { return answer_popup_refresh; }

private:
    Par_Czynn& commands_;
};

// The question about a user of the list: remove the user, or change the name and password.
class cont_user final : public context {
public:
    explicit cont_user(std::uint8_t slot);
    std::uint8_t answer(std::uint8_t index) override;

private:
    std::uint8_t slot_;   // the user's slot 0..24
};
