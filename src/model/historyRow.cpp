/*
 * Selects the entries that are over, pairs each with its contest, and turns such a pair into
 * figures and then into a text for sharing. The figures settle the missing cases first, so the
 * share text needs neither the entry nor the contest.
 */
#include "model/historyRow.h"

#include "base/text.h"
#include "model/entryPoints.h"
#include "model/format.h"

namespace pikora {
namespace {

// The entry's own state decides, except that a contest pending finalization also counts as
// finished.
bool isFinished(const UserEntry& entry, const Contest& contest) {
    using enum ContestState;
    const ContestState state = entry.contestState;
    return state == History || state == Complete || state == PendingPayout || state == AuditPending ||
           state == AuditSuccess || contest.state == PendingFinalization;
}

} // namespace

std::vector<FinishedEntry> finishedEntries(std::span<const UserEntry> entries, std::span<const ContestPtr> contests) {
    std::vector<FinishedEntry> finished;
    for (const UserEntry& entry : entries) {
        // The null test must come first, since isFinished takes the contest by reference.
        if (ContestPtr contest = findContest(contests, entry.contestUrl); contest && isFinished(entry, *contest))
            finished.push_back({&entry, std::move(contest)});
    }
    return finished;
}

HistoryFigures historyFigures(const UserEntry& entry, const Contest& contest) {
    const EntrySlip* slip = entry.firstSlip();
    const EntryPoints points = slip ? entryPoints(*slip, contest, PointsRule::EntriesList) : EntryPoints{};
    // Unranked, an entry in a contest of 500 gets rank 500.
    const RankInfo standing = slip && slip->rankInfo ? *slip->rankInfo : RankInfo{.rank = contest.currentEntries};
    const bool settled = entry.contestState == ContestState::History;
    // Winnings stay 0 until the entry's state is History, even if the slip already carries cash.
    return {.earned = points.earned,
            .possible = points.possible,
            .rank = standing.rank,
            .entries = contest.currentEntries,
            .settled = settled,
            .won = settled ? standing.cash : 0};
}

std::string historyShareText(const HistoryFigures& figures) {
    // The rank can be 0 when an unranked entry's contest counts no entries; it then reads "-".
    // Rank 1234 reads "1,234th".
    const std::string rank = figures.rank < 1 ? "-" : comma_value(figures.rank) + numberToPlace(figures.rank);
    const std::string result = concat("I got ", figures.earned, " of ", figures.possible, " points right and I ranked ",
                                      rank, " out of ", entry_value(figures.entries), " players entered");
    // Also taken before the payouts are settled, as the winnings are 0 then.
    if (figures.won == 0)
        return concat(result, " on Orvel Bet Pikora! #orvelbetpikora ");
    return concat(result, " and I just won ", dollarText(figures.won), " on Orvel Bet Pikora! #orvelbetpikora");
}

} // namespace pikora
