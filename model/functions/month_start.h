// Root child 13, the nominal month beginning: the day and hour at which the device records every
// totaliser in its totaliser log.
#pragma once

#include "model/tree/par.h"

class Par_LiczLis;

// The day of the month ("Day": 1 to 28 or the last one) and the hour of the day ("Hour": 0 to 23), as the
// month beginning and the text messages' report choose them.
Par_LiczLis* new_month_day();
Par_LiczLis* new_hour_of_day();

enum month_start_child : int { month_start_day = 0, month_start_hour = 1 };

class Par_RSum final : public Par_Gr {
public:
    Par_RSum();
    // Day 1, hour 0.
    void reset() override;
};
