/*
 * Prints the input assignment into the report and hands the auxiliary values line on to the group
 * that does the work. The list scans the values once per application, asks the document's
 * assignment table for each input and appends straight to the walk's report text. The auxiliary
 * line looks its group up in the current document on every call, so it keeps no pointer of its
 * own.
 */
#include "model/inputs/assignment_lines.h"

#include <algorithm>

#include "model/inputs/par_przyp.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/value_names.h"

line_availability Par_PrzypL::available()
{
    return current_walk.walked_application == no_application ? line_active : line_unreported;
}

// The buffer passed in stays untouched and the result is false, whether or not a report is being
// written.
bool Par_PrzypL::report_line(std::string&)
{
    std::string* report = current_walk.report_text;
    if (!report) return false;
    *report += device_text(text_assign);
    const Par_Przyp* assignment = input_assignment_of_document();
    const std::string indent(std::min<int>(current_walk.report_indent + 2, report_indent_limit), ' ');
    for (std::uint8_t a = 0; a < application_count; ++a) {
        for (int v = 0; v < process_value_count; ++v) {
            process_value* value = current_document->values[static_cast<std::size_t>(v)].value;
            if (!value || value->application_of() != a || value->input_category() == 0) continue;
            // The short name written over the start of "      -> ".
            std::string line = "      -> ";
            short_value_name(v, line, no_variant);
            const std::uint8_t k = assignment ? assignment->input_of(v) : no_input;
            // Inputs count from 0, so input 0 prints as 1. A value without an input still gets its
            // line, with nothing after the arrow.
            if (k != no_input) line += device_text(text_input_prefix) + std::to_string(k + 1);
            *report += "\r\n" + indent + line;
        }
    }
    return false;
}

std::uint8_t Par_MKanDL::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    Par_Gr* auxiliary = current_document->groups.auxiliary_values;
    return auxiliary ? auxiliary->menu_action(a, b, c) : std::uint8_t{answer_nothing};
}

bool Par_MKanDL::report_line(std::string& buffer)
{
    Par_Gr* auxiliary = current_document->groups.auxiliary_values;
    return auxiliary ? auxiliary->report_line(buffer) : false;
}

line_availability Par_MKanDL::available()
{
    return current_document->groups.auxiliary_values ? line_active : line_inactive;
}
