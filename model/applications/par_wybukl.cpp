/*
 * Keeps the configurator's answers and has the owning application follow them. Reset and reading
 * from an image replace the answers and then rebuild the owner's description. A finished
 * configurator popup takes the other way round: the derivation must first accept the new
 * description, and only then are the answers stored.
 */
#include "model/applications/par_wybukl.h"

#include <algorithm>

#include "model/applications/par_uklp.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"

namespace {

constexpr int step_indent = 4;

}  // namespace

Par_WybUkl::Par_WybUkl(Par_UklP& owner) : Par_Poj(device_text(text_installation)), owner_(owner) {}

void Par_WybUkl::reset()
{
    answers.fill(0);
    owner_.rebuild_installation();
}

std::uint8_t Par_WybUkl::transfer(image_cursor& cursor, transfer_mode mode)
{
    // Both directions move the cursor by the same number of bytes, which keeps the following
    // leaves aligned. Reading also rebuilds the description, as the image holds nothing but the
    // answers.
    if (writes_image(mode)) {
        std::copy(answers.begin(), answers.end(), cursor);
    } else {
        std::copy_n(cursor, answers.size(), answers.begin());
        owner_.rebuild_installation();
    }
    cursor += answers.size();
    return 0;
}

bool Par_WybUkl::report_line(std::string& buffer)
{
    // Without a report text the name goes into the buffer and the result is true; with one, the
    // lines are appended to the report directly and the result is false.
    if (!current_walk.report_text) {
        buffer = name();
        return true;
    }
    std::string& report = *current_walk.report_text;
    report += name();
    installation_configurator* configurator = current_document->groups.configurator;
    if (!configurator) return false;
    // The indent grows by four columns but is capped at report_indent_limit.
    const std::string indent(std::min<int>(current_walk.report_indent + step_indent, report_indent_limit), ' ');
    for (const auto& [question, option] : configurator->walked_steps(answers))
        report += "\r\n" + indent + join_hyphenated_lines(question) + " -> " + join_hyphenated_lines(option);
    return false;
}

void Par_WybUkl::fill() { current_document->caption = device_text(text_configure); }

std::uint8_t Par_WybUkl::apply()
{
    if (installation_configurator* configurator = current_document->groups.configurator)
        configurator->open_configurator(owner_, answers);
    return answer_nothing;
}

// The configurator has finished: its answers are taken when they differ and the application accepts the
// description they lead to.
std::uint8_t Par_WybUkl::popup_done(popup* finished)
{
    const group_registry& groups = current_document->groups;
    installation_answers chosen{};
    // Unchanged answers just close the popup, without deriving anything again.
    if (!groups.configurator || !groups.configurator->configurator_answers(finished, chosen) || chosen == answers)
        return answer_popup_closed;
    installation_derivation* values = groups.installation_values;
    if (!values || !values->apply_configuration(owner_, groups.configurator->replay_answers(chosen)))
        return answer_popup_closed;
    // Stored after the acceptance, so that a refusal leaves the old answers in place.
    answers = chosen;
    return answer_popup_rebuild;
}
