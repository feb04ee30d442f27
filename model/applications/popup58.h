// The new-value pop-up (popup id 58): the settings of the auxiliary value that ADD A VALUE has just given
// to an application, shown through the value's own items, until the user confirms the value. Cancelled,
// it gives back the settings of the last recorded change, which undoes the taking of the value and every
// change made in it (no change is recorded while a pop-up is open). The dialog of frame 58 shows it.
#pragma once

#include <cstdint>

#include "model/sett_fields_dialogs.h"
#include "model/tree/popups.h"

class Par_KanD;


class popup58 final : public popup {
public:
    // Auxiliary value `index` (0..7), given to application `application`; the screen position's value
    // becomes that value, whose input the assignment field shows.
    popup58(std::uint8_t application, std::uint8_t index);

    void fill(std::uint32_t item) override;
    void help(std::uint32_t) override {}
    // A field's edit answers 2 when it changed something, else 0; confirming with a symbol finishes.
    std::uint8_t edit(std::uint32_t item) override;
    std::uint8_t popup_id() override;
    // Not confirmed: the settings of the last recorded change come back.
    void cancel() override;

    std::uint8_t application() const { return application_; }
    std::uint8_t index() const { return index_; }
    bool confirmed() const { return confirmed_; }

private:
    Par_KanD* value() const;
    // Whether the field shows for the value as it is now.
    bool shown(std::uint8_t field) const;
    // Runs the document's operation on the field's item; answers the walk's answer.
    std::uint8_t walk(std::uint8_t field);

    std::uint8_t application_;
    std::uint8_t index_;
    bool confirmed_ = false;
};
