// What the user's finished sweepstakes contests have earned.
#pragma once

#include "model/entry.h"

namespace pikora {

struct FinishedSweepstakes {
    ContestPtr contest;
    /// In dollars.
    double totalPrizes = 0;
    int tokens = 0;
    /// What the entry won.
    Cents cash = 0;
};

/// In the order of `entries`. An entry whose contest is no longer listed is left out.
std::vector<FinishedSweepstakes> finishedSweepstakes(std::span<const UserEntry> entries,
                                                     std::span<const ContestPtr> contests);

} // namespace pikora
