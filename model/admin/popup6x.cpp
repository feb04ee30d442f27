#include "model/admin/popup6x.h"

#include "model/tree/context.h"

popup6X::popup6X(char mode, std::uint8_t slot) : mode(mode), user_slot(slot)
{
    if (mode == password_mode_user && slot < user_slot_count && current_document)
        name = name_of(current_document->stored_users().users[slot]);
}
