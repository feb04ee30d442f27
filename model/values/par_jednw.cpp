#include "model/values/par_jednw.h"

#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/texts/device_texts.h"
#include "model/units/unit_table.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

constexpr int text_quantity_fixed_by_formula = 131;

}  // namespace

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
    if (Par_JednL* unit = target()) unit->fill();
}

std::uint8_t Par_JednW::settle(std::uint8_t old_unit, const unit_record& old_record)
{
    Par_JednL* unit = target();
    const bool other_quantity = compare_units(old_record, unit->record()) & units_quantity_differs;
    const auto& used = process_value_links().used_in_formula;
    if (other_quantity && used && used(value_)) {
        device_message_box(device_text(text_quantity_fixed_by_formula), message_ok);
        unit->unit = old_unit;
        return 0;
    }
    if (const auto& changed = process_value_links().unit_changed) changed(value_);
    return 1;
}

std::uint8_t Par_JednW::apply()
{
    Par_JednL* unit = target();
    if (!unit) return 0;
    const std::uint8_t old = unit->unit;
    const unit_record before = unit->record();
    const std::uint8_t answer = unit->apply();
    if (answer == 0 || unit->unit == old) return answer;
    return settle(old, before) ? answer : 0;
}

std::uint8_t Par_JednW::set_unit_by_text(std::string_view text)
{
    Par_JednL* unit = target();
    const int found = current_document->units->find_text(text, false);
    if (!unit || found == 0 || found == unit->unit) return 0;
    const std::uint8_t old = unit->unit;
    const unit_record before = unit->record();
    unit->unit = static_cast<std::uint8_t>(found);
    return settle(old, before);
}
