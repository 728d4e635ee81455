// The user's finished entries, and what My Entries says about each.
#pragma once

#include "model/entry.h"

namespace pikora {

struct FinishedEntry {
    /// Points into the entries, which the next poll replaces.
    const UserEntry* entry = nullptr;
    ContestPtr contest;
};

/// In the order of `entries`. One whose contest is no longer listed is left out.
std::vector<FinishedEntry> finishedEntries(std::span<const UserEntry> entries, std::span<const ContestPtr> contests);

struct HistoryFigures {
    std::int64_t earned = 0;
    std::int64_t possible = 0;
    /// The last place for an entry that has not been ranked.
    int rank = 0;
    int entries = 0;
    /// Whether the payouts are final.
    bool settled = false;
    /// Nothing until they are.
    Cents won = 0;
};

HistoryFigures historyFigures(const UserEntry& entry, const Contest& contest);
std::string historyShareText(const HistoryFigures& figures);

} // namespace pikora
