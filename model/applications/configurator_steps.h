// The questions of the application configurator: 18 steps, each a question with its options and the
// rule that an answer applies to the installation description. The walk is acyclic: every rule leads to
// a higher step or completes the installation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/applications/installation.h"

constexpr int configurator_step_count = 18;
constexpr std::uint8_t medium_step = 1;
// What a rule answers besides the next step: the installation is complete.
constexpr std::uint8_t step_complete = 255;

// The description before any answer.
constexpr installation_record initial_description{};

struct configurator_step {
    int question;                  // device text
    std::span<const int> options;  // device texts; the medium step lists the user media between its two
    // Applies an answer to the description and gives the next step, or step_complete. The answer is an
    // option index; on the medium step it is 0 for water or a user medium's letter.
    std::uint8_t (*rule)(installation_record& d, std::uint8_t answer);
};

const configurator_step& step_of(int step);   // steps outside 0..17 read as step 0

// The number of options of a step in the current document (on the medium step: water, the user media and
// the import entry).
int option_count(int step);

// The answer a stored byte stands for: an index outside a step's options counts as its last option; on
// the medium step a byte that is not a capital letter counts as water.
std::uint8_t normal_answer(int step, std::uint8_t stored);

// Applies the step's rule with the (normalised) answer; the next step or step_complete.
std::uint8_t apply_step(int step, std::uint8_t answer, installation_record& d);

// The steps that stored answers walk, each with the normalised answer given there; `d` becomes the
// description they lead to.
struct walked_answer {
    std::uint8_t step;
    std::uint8_t answer;
};
std::vector<walked_answer> walk_answers(const installation_answers& answers, installation_record& d);

// The description that stored answers lead to.
installation_record replay(const installation_answers& answers);

// The question and the text of one answer (display characters, lines joined); on the medium step the
// text of water, of a user medium by its letter (empty when the document has none), or of the import entry
// for `import_entry`.
std::string question_text(int step);
std::string answer_text(int step, std::uint8_t answer);
std::string import_entry_text();
