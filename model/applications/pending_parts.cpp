#include "model/applications/pending_parts.h"

#include "model/texts/device_texts.h"

namespace {

const text_ref* alarm_options()
{
    static const text_ref options[] = {device_ref(195), device_ref(196), end_ref()};
    return options;
}

const text_ref* control_options()
{
    static const text_ref options[] = {device_ref(195), end_ref()};
    return options;
}

}  // namespace

Par* make_auxiliary_values_line_standin() { return new standin_bytes(0); }              // STAND-IN(auxiliary values)
Par* make_input_assignment_line_standin() { return new standin_bytes(0); }              // STAND-IN(input assignment)

relay_selector_standin::relay_selector_standin(const char* name, bool alarm)
    : Par_Opcja(name, alarm ? alarm_options() : control_options())
{
}
