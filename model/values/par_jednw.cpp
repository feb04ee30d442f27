#include "model/values/par_jednw.h"

#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

Par_JednL* Par_JednW::target() const
{
    Par_Kan* value = process_value_object(value_);
    return value ? value->unit_leaf() : nullptr;
}

std::string Par_JednW::unit_text() const
{
    Par_JednL* unit = target();
    return unit ? unit->text() : std::string();
}

bool Par_JednW::report_line(std::string& buffer)
{
    Par_JednL* unit = target();
    if (!unit) return Par_Poj::report_line(buffer);
    unit->report_line(buffer);
    buffer.replace(0, std::string_view(unit->name()).size(), name());
    return true;
}

void Par_JednW::fill()
{
    if (Par_JednL* unit = target())
        unit->fill();
    else
        current_document->item_flags = 0;   // no value, no unit: neither its list nor its text shows
}

std::uint8_t Par_JednW::settle(std::uint8_t old_unit, const unit_record& old_record)
{
    Par_JednL* unit = target();
    const group_registry& groups = current_document->groups;
    const bool other_quantity = compare_units(old_record, unit->record()) & units_quantity_differs;
    if (other_quantity && groups.formulas && groups.formulas->used_in_formula(value_)) {
        device_message_box(device_text(text_quantity_in_formula), message_ok);
        unit->unit = old_unit;
        push_full_scale(groups, value_);
        return answer_nothing;
    }
    if (groups.value_inputs) groups.value_inputs->unit_changed(value_);
    push_full_scale(groups, value_);
    return answer_value_changed;
}

std::uint8_t Par_JednW::apply()
{
    Par_JednL* unit = target();
    if (!unit) return answer_nothing;
    const std::uint8_t old = unit->unit;
    const unit_record before = unit->record();
    const std::uint8_t answer = unit->apply();
    if (answer == answer_nothing || unit->unit == old) return answer;
    if (settle(old, before) == answer_nothing) return answer_nothing;
    return answer;
}

std::uint8_t Par_JednW::set_unit_by_text(std::string_view text)
{
    Par_JednL* unit = target();
    const int found = current_document->units->find_text(text, false);
    if (!unit || found == 0 || found == unit->unit) return answer_nothing;
    const std::uint8_t old = unit->unit;
    const unit_record before = unit->record();
    unit->unit = static_cast<std::uint8_t>(found);
    return settle(old, before);
}
