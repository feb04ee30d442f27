#include "model/tree/par_hier.h"

#include "model/tree/context.h"
#include "model/tree/walk_state.h"

Par_Hier::Par_Hier(Par_Gr* source, std::uint8_t count, std::uint8_t first)
    : Par_Gr(source->name(), count), source_(source)
{
    for (std::uint8_t j = 0; j < application_count && first + j < count; ++j) add(first + j, new Par_ZVQkl(j));
}

bool Par_Hier::report_line(std::string& buffer)
{
    current_walk.mirror_source = source_;
    return Par_Gr::report_line(buffer);
}

std::uint8_t Par_Hier::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    current_walk.mirror_source = source_;
    return Par_Gr::menu_action(a, b, c);
}

bool Par_ZVQkl::report_line(std::string& buffer)
{
    // The source may hold mirrors of its own: the next line of this mirror needs the source back.
    Par_Gr* source = current_walk.mirror_source;
    current_walk.walked_application = application_;
    if (source) source->report_line(buffer);
    current_walk.walked_application = no_application;
    current_walk.mirror_source = source;
    return false;
}

std::uint8_t Par_ZVQkl::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    Par_Gr* source = current_walk.mirror_source;
    current_walk.walked_application = application_;
    const std::uint8_t result = source ? source->menu_action(a, b, c) : std::uint8_t{answer_nothing};
    current_walk.walked_application = no_application;
    current_walk.mirror_source = source;
    return result;
}

line_availability Par_ZVQkl::available()
{
    auto* application = dynamic_cast<measurement_application*>(current_document->groups.applications[application_]);
    return application && application->in_use() ? line_active : line_inactive;
}
