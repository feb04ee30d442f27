/*
 * Implements the frame shared by all applications: the three closing children, the entry in the
 * document's registry, and the marking of the application being walked. A subclass asks for extra
 * slots in front and fills them itself, while the base constructor fills the last three. Menu and
 * report walks go through the base group with current_walk.walked_application set for their
 * duration. Par_MUkl builds either the main or the auxiliary set.
 */
#include "model/applications/par_ukl.h"

#include "model/applications/par_uklp.h"
#include "model/inputs/assignment_lines.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/par_kan.h"
#include "model/values/par_opis.h"
#include "model/values/value_names.h"

namespace {

// An auxiliary application has no extra children.
constexpr auto auxiliary_application_rows = std::to_array<help_row<application_common_child>>({
    {common_auxiliary_values, text_help_application_auxiliary_values},
    {common_input_assignment, text_help_application_input_assignment},
    {common_tag, text_help_application_tag},
});
static_assert(rows_in_child_order(auxiliary_application_rows, common_child_count));

// Keeps the walked application for the length of a walk.
class walking_application {
public:
    // Walks of two applications must not be nested: the destructor sets no_application and does
    // not bring back an earlier number.
    explicit walking_application(std::uint8_t a) { current_walk.walked_application = a; }
    ~walking_application() { current_walk.walked_application = no_application; }
    walking_application(const walking_application&) = delete;
    walking_application& operator=(const walking_application&) = delete;
};

}  // namespace

Par_Ukl::Par_Ukl(std::uint8_t number, std::uint8_t extra, const text_ref* help)
    : Par_Gr("", static_cast<std::uint8_t>(extra + common_children), help), number_(number)
{
    add(extra + common_auxiliary_values, new Par_MKanDL());
    add(extra + common_input_assignment, new Par_PrzypL());
    add(extra + common_tag, new Par_Opis(tag_kind::application));
    // A number outside the registry is left unregistered instead of being written past the array.
    if (number_ < application_count) current_document->groups.applications[number_] = this;
}

Par_Ukl::~Par_Ukl()
{
    // The slot is cleared only if it still holds this object, so an application registered later
    // under the same number keeps its entry.
    if (number_ < application_count && current_document && current_document->groups.applications[number_] == this)
        current_document->groups.applications[number_] = nullptr;
}

// The tag is the last child whatever the number of extra ones: slot 2 of 3 without extras, slot 17
// of 18 with 15.
Par_Opis* Par_Ukl::tag() const { return static_cast<Par_Opis*>(child(count_ - 1)); }

std::uint8_t Par_Ukl::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // The guard lives until the base call has returned, and so covers the whole walk below this
    // group.
    walking_application walked(number_);
    return Par_Gr::menu_action(a, b, c);
}

bool Par_Ukl::report_line(std::string& buffer)
{
    walking_application walked(number_);
    return Par_Gr::report_line(buffer);
}

void Par_Ukl::name_text(std::string& buffer)
{
    std::string t;
    tag_text(tag(), t);
    buffer = application_letter(number_) + "." + t;
}

bool Par_Ukl::in_use()
{
    // Scans the auxiliary values up to the end of the value list; values without an object are
    // skipped.
    for (int v = first_auxiliary_value; v < process_value_count; ++v) {
        Par_Kan* value = process_value_object(v);
        if (value && value->application_of() == number_) return true;
    }
    return false;
}

Par_MUkl::Par_MUkl(bool main)
    : Par_Gr(device_text(!main ? text_auxiliary_applications
                               : current_document->model_type == model_type_k316 ? text_main_applications
                                                                                  : text_main_applications_other_model),
             main_application_count)
{
    // Auxiliary numbers follow the main ones: with three main applications, i = 1 gives
    // application 1 or application 4.
    for (std::uint8_t i = 0; i < main_application_count; ++i) {
        if (main)
            add(i, new Par_UklP(i));
        else
            add(i, new Par_Ukl(static_cast<std::uint8_t>(main_application_count + i), 0,
                               help_column<auxiliary_application_rows>()));
    }
}
