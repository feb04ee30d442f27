// The configurator pop-up: walks the configurator's questions for one main application, with the
// installation picture of the answers so far, BACK and NEXT. It starts from the application's stored
// answers, so NEXT walks the earlier choices until one is changed; steps after a change start at their
// first option.
#pragma once

#include <string>

#include "model/applications/configurator_steps.h"
#include "model/sett_fields_dialogs.h"
#include "model/tree/popups.h"


class popup57 final : public popup {
public:
    popup57(std::uint8_t application, const installation_answers& answers);

    void fill(std::uint32_t item) override;
    void help(std::uint32_t) override {}
    std::uint8_t edit(std::uint32_t item) override;
    std::uint8_t popup_id() override;

    const installation_answers& answers() const { return answers_; }

    // The letter of the medium that an import made at the configurator's request: it becomes the answer of
    // the medium step (answer 2), as if chosen from the list.
    std::uint8_t take_imported_medium(std::uint8_t letter);

private:
    // What the answer at the current position leads to: the next step and the description to draw.
    void compute_tentative();
    std::uint8_t choose(std::uint8_t index);
    std::uint8_t back();
    std::uint8_t go_on();
    std::uint8_t selected_index() const;
    void store_answer(std::uint8_t answer);

    std::string title_;
    installation_answers answers_;
    std::uint8_t position_ = 0;                           // the answer being chosen
    std::uint8_t valid_ = installation_answer_count;      // answers from here on were changed or start at 0
    std::uint8_t step_ = 0;
    // Where the answer at the position leads: a step, step_complete, or 0 while a medium import is wanted.
    std::uint8_t next_ = 0;
    installation_record description_ = initial_description;   // after the answers before the position
    installation_record tentative_ = initial_description;     // with the answer at the position
};
