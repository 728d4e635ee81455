// What a tile of the lobby or of My Entries hands to the launch of its contest.
#pragma once

#include "model/entry.h"

namespace pikora {

struct ContestTile {
    enum class Type {
        Standard,
        /// Played on the free-form pick screen.
        Multiple,
    };

    ContestPtr contest;
    /// Both present when the user has entered.
    std::optional<StoredAnswers> answers;
    std::optional<std::string> betSlipID;
    /// False once the contest has locked: the tile then ignores taps.
    bool active = true;
    Type type = Type::Standard;
};

/// `slip` is the user's entry in the contest, or null.
ContestTile makeContestTile(ContestPtr contest, const EntrySlip* slip);

} // namespace pikora
