#include "model/functions/month_start.h"

#include "model/params/par_liczlis.h"
#include "model/texts/device_texts.h"

namespace {

constexpr std::uint8_t last_listed_day = 28;
constexpr std::uint8_t last_hour = 23;

const text_ref* day_options()
{
    static const text_ref options[] = {device_ref(527), device_ref(528), end_ref()};
    return options;
}

}  // namespace

Par_RSum::Par_RSum() : Par_Gr(device_text(20), 2)
{
    add(0, new Par_LiczLis(device_text(526), 1, last_listed_day, 2, list_two_digits_then_last, day_options()));
    add(1, new Par_LiczLis(device_text(529), 0, last_hour, 2, list_two_digits));
}

void Par_RSum::reset()
{
    Par_Gr::reset();
    static_cast<Par_LiczLis*>(child(0))->number = 1.0f;
}
