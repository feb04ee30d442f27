#include "model/tree/context.h"

#include "model/tree/par.h"

tree_context* current_document = nullptr;

std::uint8_t installation_code_of(std::uint8_t application)
{
    if (!current_document || application >= main_application_count) return no_medium;
    auto* main = dynamic_cast<installation_description*>(current_document->groups.applications[application]);
    return main ? main->installation_code() : no_medium;
}
