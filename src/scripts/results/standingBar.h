// The bottom bar of a contest that has locked: the user's rank, their points or tokens, and the way to the breakdown.
#pragma once

#include "model/entry.h"
#include "model/liveContest.h"
#include "ui/buttons.h"

namespace pikora {

struct StandingBar {
    const Contest& contest;
    const EntrySlip& entry;
    /// Without it the number of entries is left out.
    const std::optional<LiveContest>& live;
    /// A sweepstakes has no breakdown.
    ui::Action onBreakdown;
};

void standingBar(const Group& parent, Rect frame, const StandingBar& bar);

} // namespace pikora
