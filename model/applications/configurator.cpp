#include "model/applications/configurator.h"

#include "model/applications/configurator_steps.h"
#include "model/applications/installation_picture.h"
#include "model/applications/par_uklp.h"
#include "model/applications/popup57.h"
#include "model/tree/context.h"

namespace {

class configurator final : public installation_configurator {
public:
    installation_record replay_answers(const installation_answers& answers) override { return replay(answers); }

    void draw_installation(const installation_record& description, Par_UklP* application) override
    {
        draw_installation_picture(current_document->lcd, description, application);
    }

    void open_configurator(Par_UklP& application, const installation_answers& answers) override
    {
        open_popup<popup57>(application.number(), answers);
    }

    bool configurator_answers(popup* finished, installation_answers& answers) override
    {
        auto* configurator_popup = dynamic_cast<popup57*>(finished);
        if (!configurator_popup) return false;
        answers = configurator_popup->answers();
        return true;
    }

    std::vector<std::pair<std::string, std::string>> walked_steps(const installation_answers& answers) override
    {
        std::vector<std::pair<std::string, std::string>> steps;
        installation_record description;
        for (const walked_answer& w : walk_answers(answers, description))
            steps.emplace_back(question_text(w.step), answer_text(w.step, w.answer));
        return steps;
    }
};

}  // namespace

installation_configurator& application_configurator()
{
    static configurator the_configurator;
    return the_configurator;
}
