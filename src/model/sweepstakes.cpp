/*
 * Matches each of the user's entries to its contest and reports those sweepstakes that are over.
 * Every entry is handled by itself, so two entries in one contest give two results.
 */
#include "model/sweepstakes.h"

#include "base/lists.h"
#include "model/entryPoints.h"

namespace pikora {
namespace {

bool isOver(ContestState state) {
    using enum ContestState;
    return holds(std::array{History, Complete, PendingPayout, AuditPending, AuditSuccess, PendingFinalization}, state);
}

} // namespace

std::vector<FinishedSweepstakes> finishedSweepstakes(std::span<const UserEntry> entries,
                                                     std::span<const ContestPtr> contests) {
    std::vector<FinishedSweepstakes> finished;
    for (const UserEntry& entry : entries) {
        const ContestPtr contest = findContest(contests, entry.contestUrl);
        // The null test must come first, as the next one reads the contest. Whether it is over is
        // judged by the entry's state, not the contest's.
        if (!contest || !contest->sweepstakes || !isOver(entry.contestState))
            continue;
        // Tokens and cash come from the first slip alone.
        const EntrySlip& slip = firstOrEmpty(entry.entries);
        finished.push_back({.contest = contest,
                            .totalPrizes = totalPrizes(*contest),
                            .tokens = sweepstakesTokens(slip, *contest),
                            .cash = slip.rankInfo ? slip.rankInfo->cash : 0});
    }
    return finished;
}

} // namespace pikora
