#include "model/applications/par_wybukl.h"

#include <algorithm>

#include "model/applications/par_uklp.h"
#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/walk_state.h"

namespace {

constexpr int text_installation = 266;
constexpr int text_configure = 268;
constexpr std::uint8_t answer_nothing_changed = 4;
constexpr std::uint8_t answer_rebuild_screen = 7;
constexpr int step_indent = 4;

}  // namespace

Par_WybUkl::Par_WybUkl(Par_UklP& owner) : Par_Poj(device_text(text_installation)), owner_(owner) {}

void Par_WybUkl::reset()
{
    answers.fill(0);
    owner_.rebuild_installation();
}

std::uint8_t Par_WybUkl::transfer(image_cursor& cursor, std::uint8_t mode)
{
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
    if (!walk.report_text) {
        buffer = name();
        return true;
    }
    std::string& report = *walk.report_text;
    report += name();
    const auto& steps = installation_links().walked_steps;
    if (!steps) return false;
    const std::string indent(std::min<int>(walk.report_indent + step_indent, report_indent_limit), ' ');
    for (const auto& [question, option] : steps(answers))
        report += "\r\n" + indent + join_hyphenated_lines(question) + " -> " + join_hyphenated_lines(option);
    return false;
}

void Par_WybUkl::fill() { current_document->caption = device_text(text_configure); }

std::uint8_t Par_WybUkl::apply()
{
    if (const auto& open = installation_links().open_configurator) open(owner_, answers);
    return 0;
}

std::uint8_t Par_WybUkl::popup_done(popup* finished)
{
    const application_links& links = installation_links();
    installation_answers chosen{};
    if (!links.configurator_answers || !links.configurator_answers(finished, chosen) || chosen == answers)
        return answer_nothing_changed;
    if (!links.replay_answers || !links.apply_configuration) return answer_nothing_changed;
    if (!links.apply_configuration(owner_, links.replay_answers(chosen))) return answer_nothing_changed;
    answers = chosen;
    return answer_rebuild_screen;
}
