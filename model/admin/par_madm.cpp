#include "model/admin/par_madm.h"

#include "model/admin/par_uzyt.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

constexpr auto admin_rows = std::to_array<help_row<admin_child>>({
    {admin_commands, text_help_admin_commands},
    {admin_users, text_help_admin_users},
    {admin_log_out, text_help_admin_log_out},
    {admin_password_length, text_help_admin_password_length},
});
static_assert(rows_in_child_order(admin_rows, admin_child_count));

// 3, 5 and 10 minutes or 30 seconds.
const text_ref* log_out_options()
{
    static const text_ref options[] = {device_ref(text_3_mins_admin), device_ref(text_5_mins_admin),
                                       device_ref(text_10_mins_admin), device_ref(text_30_secs), end_ref()};
    return options;
}

// 3, 4 or 5 digits.
const text_ref* password_length_options()
{
    static const text_ref options[] = {device_ref(text_3_digs), device_ref(text_4_digs), device_ref(text_5_digs),
                                       end_ref()};
    return options;
}

}  // namespace

Par_MAdm::Par_MAdm() : Par_Gr(device_text(text_admin_name), admin_child_count, help_column<admin_rows>())
{
    auto* commands = add(admin_commands, new Par_Czynn());
    add(admin_users, new Par_Uzyt(*commands));
    add(admin_log_out, new Par_Opcja(device_text(text_log_out_name), log_out_options()));
    add(admin_password_length, new Par_Opcja(device_text(text_password_length_name), password_length_options()));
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
