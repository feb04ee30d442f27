// Root child 13, the nominal month beginning: the day and hour at which the device records every
// totaliser in its totaliser log.
#pragma once

#include "model/tree/par.h"

class Par_RSum final : public Par_Gr {
public:
    Par_RSum();
    // Day 1, hour 0.
    void reset() override;
};
