// Which fields a section has is read from the enum that names them, with the blocks of numbered fields
// that the enum names by their first: the cases stand at the edges of both.
#include <gtest/gtest.h>

#include "model/sett_fields.h"

namespace {

TEST(SectionFields, TheNamedFieldsAndTheNumberedBlocksExistAndNothingBesideThem)
{
    using namespace other_settings_field;
    struct field_case {
        int section;
        int field;
        bool exists;
    };
    const field_case cases[] = {
        {50, common_field::title, true},
        {50, common_field::system_selector, true},
        {50, relay_field::mode, true},
        {50, relay_field::pulse_weight, true},
        {50, relay_field::pulse_weight + 1, false},
        {24, system_field::saturation_text + 1, false},   // a gap between named fields
        {24, system_field::gas_temperature, true},
        {28, flow_element_field::first_code + flow_element_field::code_count - 1, true},
        {28, flow_element_field::first_code + flow_element_field::code_count, false},
        {33, value_screens_field::first_variant + 1, true},
        {33, value_screens_field::last_variant + 1, false},
        {42, input_field::closed_reaction + input_field::reaction_count - 1, true},
        {42, input_field::closed_reaction + input_field::reaction_count, false},
        {42, input_field::open_reaction + input_field::reaction_count - 1, true},
        {54, month_start_hour + 1, false},
        {54, first_output, false},
        {54, output(0, output_values), true},
        {54, output(output_count - 1, output_fail_current), true},
        {54, output(output_count - 1, output_fail_current) + 1, false},
        {54, output(output_count, output_values), false},
        {55, -1, false},
        {55, 255, false},
        {43, common_field::intro, true},   // no frame has the section
        {43, 3, false},
        {57, configurator_field::question, true},
        {57, configurator_field::next + 1, false},
        {63, password_field::confirm, true},
    };
    for (const field_case& c : cases)
        EXPECT_EQ(section_has_field(c.section, c.field), c.exists) << "section " << c.section << " field " << c.field;
}

}  // namespace
