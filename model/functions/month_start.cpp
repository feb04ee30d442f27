/*
 * Builds the day and hour lines of the month beginning from two functions that other menus can
 * call for lines of their own.
 */
#include "model/functions/month_start.h"

#include "model/params/par_liczlis.h"
#include "model/texts/device_texts.h"

namespace {

constexpr std::uint8_t last_listed_day = 28;
constexpr std::uint8_t last_hour = 23;

const text_ref* day_options()
{
    static const text_ref options[] = {device_ref(text_enter_1_28), device_ref(text_the_last_one), end_ref()};
    return options;
}

}  // namespace

Par_LiczLis* new_month_day()
{
    return new Par_LiczLis(device_text(text_day), 1, last_listed_day, 2, list_two_digits_then_last, day_options());
}

Par_LiczLis* new_hour_of_day() { return new Par_LiczLis(device_text(text_hour), 0, last_hour, 2, list_two_digits); }

Par_RSum::Par_RSum() : Par_Gr(device_text(text_nominal_month_beginning), 2)
{
    add(month_start_day, new_month_day());
    add(month_start_hour, new_hour_of_day());
}

void Par_RSum::reset()
{
    Par_Gr::reset();
    // Comes after the group's reset so that it is not overwritten; the cast relies on the day
    // being child 0.
    static_cast<Par_LiczLis*>(child(0))->number = 1.0f;
}
