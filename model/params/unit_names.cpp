/*
 * Looks up units by code or by text in the current document's table, so answers depend on that
 * document.
 */
#include "model/params/unit_names.h"

#include "model/tree/context.h"
#include "model/units/unit_table.h"

const char* unit_name(std::uint8_t code) { return current_document->units->text(code); }

std::uint8_t unit_code_of(const char* metric_text)
{
    return static_cast<std::uint8_t>(current_document->units->find_text(metric_text, false));
}
