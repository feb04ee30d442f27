/*
 * Links the screens of each application and process value into one group and limits what a write
 * has to put into the settings image. The selectable groups note in their copy_writes which copies
 * were made current; a write then goes through those copies alone, and the layout walk sets the
 * notes anew. Rows and availability follow the shared document and the application being walked.
 */
#include "model/display/display_screens.h"

#include "model/display/main_screen.h"
#include "model/display/value_screens.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"

namespace {

constexpr int first_auxiliary_row = first_value_screens_link + first_auxiliary_value;

}  // namespace

const text_ref* hidden_visible_options()
{
    static const text_ref options[] = {device_ref(text_hidden_screens), device_ref(text_visible_screens), end_ref()};
    return options;
}

line_availability Par_WirtU::available()
{
    return current_walk.walked_application == application_ ? line_active : line_inactive;
}

Par_PlanPr::Par_PlanPr(std::uint8_t application)
    : Par_Opcja(device_text(text_thresholds_screen), hidden_visible_options()), application_(application)
{
}

void Par_PlanPr::reset() { value = 1; }

std::uint8_t Par_PlanPr::own_help()
{
    current_document->caption = device_text(text_help_thresholds);
    return 1;
}

line_availability Par_PlanPr::available()
{
    return current_walk.walked_application == application_ ? line_active : line_inactive;
}

Par_MPlan::Par_MPlan() : Par_Gr(device_text(text_screens), display_screens_child_count)
{
    // The links refer to the next selectable group to register: each group registers right after its links.
    for (std::uint8_t j = 0; j < application_count; ++j) add(first_main_screen_link + j, new Par_WirtU(j));
    // The group gets the copy_writes that transfer later consults; the member is declared ahead of
    // the group, so it is destroyed after it.
    main_screens_ = std::make_unique<Par_PlanGl>(main_screen_writes_);
    for (std::uint8_t v = 0; v < process_value_count; ++v) add(first_value_screens_link + v, new Par_Wirt(v));
    value_screens_ = std::make_unique<Par_Plan>(value_screen_writes_);
    for (std::uint8_t j = 0; j < application_count; ++j) add(first_thresholds_screen + j, new Par_PlanPr(j));
}

// Defined here because the header only forward-declares the two group types, and unique_ptr needs
// them complete to delete them.
Par_MPlan::~Par_MPlan() = default;

int Par_MPlan::row_child(int row)
{
    // If auxiliary_order starts with 2, the first auxiliary row shows the third auxiliary value's
    // link. Other rows map to themselves.
    const int a = row - first_auxiliary_row;
    if (a < 0 || a >= auxiliary_value_count) return row;
    return first_auxiliary_row + current_document->auxiliary_order[static_cast<std::size_t>(a)];
}

bool Par_MPlan::child_available(int i)
{
    if (i < first_value_screens_link || i >= first_auxiliary_row) return true;
    process_value* value = current_document->values[static_cast<std::size_t>(i - first_value_screens_link)].value;
    return value && is_active(value->value_flags());
}

std::uint8_t Par_MPlan::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (!writes_image(mode)) return Par_Gr::transfer(cursor, mode);
    // Without a place in the image nothing is written, and the noted copies stay noted for a later
    // write.
    if (!image_position()) return 0;
    image_cursor at = image_position();
    // No copy_writes covers the thresholds leaves, so all six go out on each write, from the
    // group's own position.
    for (int j = 0; j < application_count; ++j) child(first_thresholds_screen + j)->transfer(at, mode);
    // A link transfers its copy at the copy's own place, whatever cursor it is given.
    main_screen_writes_.write_each([&](std::uint8_t j) {
        // After a read all 62 bits are set, but there are 6 main screens: without this test, copy
        // 6 would reach the first value screens link.
        if (j < application_count) child(first_main_screen_link + j)->transfer(at, mode);
    });
    value_screen_writes_.write_each([&](std::uint8_t v) { child(first_value_screens_link + v)->transfer(at, mode); });
    return 0;
}

void Par_MPlan::layout(image_cursor& cursor, transfer_mode mode)
{
    // The walk comes first, since copies selected during it would otherwise be noted again after
    // the notes were set.
    Par_Gr::layout(cursor, mode);
    main_screen_writes_.laid_out(writes_image(mode));
    value_screen_writes_.laid_out(writes_image(mode));
}
