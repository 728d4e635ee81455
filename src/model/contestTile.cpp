/*
 * Builds a tile from a contest and the user's optional slip.
 */
#include "model/contestTile.h"

namespace pikora {

ContestTile makeContestTile(ContestPtr contest, const EntrySlip* slip) {
    // A hybrid contest is Multiple even for NASCAR.
    const bool multiple = (contest->freeForm && contest->league != "NASCAR") || contest->hybrid;
    ContestTile tile{.active = contest->state != ContestState::Locked,
                     .type = multiple ? ContestTile::Type::Multiple : ContestTile::Type::Standard};
    // Moved only now, because the type and the active flag are read through the pointer above.
    tile.contest = std::move(contest);
    if (slip) {
        tile.answers = entryToStoredAnswers(*slip);
        tile.betSlipID = slip->slipUrlId;
    }
    return tile;
}

} // namespace pikora
