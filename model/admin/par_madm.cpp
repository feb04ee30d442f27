#include "model/admin/par_madm.h"

#include "model/admin/par_uzyt.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

constexpr int admin_name_text = 2;          // "Administrative data"
constexpr int log_out_name_text = 663;      // "Log out after"
constexpr int password_length_name_text = 667;   // "Min pass length"

constexpr auto admin_rows = std::to_array<help_row<admin_child>>({
    {admin_commands, 660},
    {admin_users, 662},
    {admin_log_out, 664},
    {admin_password_length, 671},
});
static_assert(rows_in_child_order(admin_rows, admin_child_count));

// 3, 5 and 10 minutes or 30 seconds.
const text_ref* log_out_options()
{
    static const text_ref options[] = {device_ref(145), device_ref(146), device_ref(665), device_ref(666), end_ref()};
    return options;
}

// 3, 4 or 5 digits.
const text_ref* password_length_options()
{
    static const text_ref options[] = {device_ref(668), device_ref(669), device_ref(670), end_ref()};
    return options;
}

}  // namespace

Par_MAdm::Par_MAdm() : Par_Gr(device_text(admin_name_text), admin_child_count, help_column<admin_rows>())
{
    auto* commands = add(admin_commands, new Par_Czynn());
    add(admin_users, new Par_Uzyt(*commands));
    add(admin_log_out, new Par_Opcja(device_text(log_out_name_text), log_out_options()));
    add(admin_password_length, new Par_Opcja(device_text(password_length_name_text), password_length_options()));
}

std::uint8_t Par_MAdm::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    const std::uint8_t answer = Par_Gr::menu_action(a, b, c);
    if (answer != answer_nothing && current_document->operation == operation_edit) {
        image_cursor at = image_position();
        transfer(at, transfer_write_tree);
    }
    return answer;
}
