// The parameters of the overlay that reveals a finished sweepstakes.
#pragma once

#include "model/money.h"

namespace pikora {

struct TokenDropParams {
    int tokens = 0;
    /// What the entry won.
    Cents cash = 0;
};

} // namespace pikora
