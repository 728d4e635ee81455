// How all entries of a contest are spread over the scores, who shares its prize, and where the user stands.
#pragma once

#include "model/entryPoints.h"
#include "model/liveContest.h"

namespace pikora {

struct BreakdownRow {
    std::int64_t score = 0;
    /// The entries with that score, and their share of all entries, from 0 to 1.
    std::int64_t count = 0;
    double share = 0;
    bool isUsers = false;
    /// The whole prize, in the best row that has entries. Nobody wins with a score of 0.
    std::optional<Cents> prize;

    /// To the nearest cent.
    Cents prizePerEntry() const;
};

inline constexpr int maxBreakdownRows = 200;

/// A row for each score from `bestScore` down to 0. Where that would make more than maxBreakdownRows, only the two
/// ends, the user's score and the best scores that somebody has are listed.
std::vector<BreakdownRow> breakdownRows(const Contest& contest, const LiveContest& live, std::int64_t bestScore,
                                        std::optional<std::int64_t> usersScore);

/// Makes that row the user's whose entries share the rank. None does when the rank falls inside a row.
void markRowOfRank(std::span<BreakdownRow> rows, std::optional<int> rank);

/// Says how many win which prize; empty when no row has entries.
std::string prizeCaption(std::span<const BreakdownRow> rows);

/// The share of all entries that the rank is level with or ahead of, in whole percent. Nothing without a rank, or
/// for one that lies beyond the entries.
std::optional<int> percentile(std::optional<int> rank, std::int64_t totalEntries);

/// The frame of the ring that shows a percentile, from a short arc at 1 to the full circle.
int gaugeFrame(std::optional<int> percentile);

} // namespace pikora
