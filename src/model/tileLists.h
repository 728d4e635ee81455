// Which contests get a tile, and what the user's entries say about them.
#pragma once

#include "model/contestTile.h"
#include "model/eligibility.h"

#include <unordered_map>

namespace pikora {

/// The user's entries by contest id, so that a list of tiles needs no search per tile. It points into `entries`,
/// which the next poll replaces.
class EntryIndex {
public:
    explicit EntryIndex(std::span<const UserEntry> entries);

    /// The number of the user's entries in the contest, with or without a slip.
    int count(std::string_view contestId) const;
    /// The slip of the last of them that has one, or null.
    const EntrySlip* slip(std::string_view contestId) const;

private:
    struct Found {
        int count = 0;
        const EntrySlip* slip = nullptr;
    };

    std::unordered_map<std::string_view, Found> byContest_;
};

/// What decides which contests a user sees.
struct Viewer {
    Whereabouts whereabouts;
    bool viewPrivateContests = false;
    /// Plays with real money at the sportsbook, and so is offered no free bets.
    bool realMoney = false;
};

/// Set up and not over yet: open, starting or live.
bool isCurrent(const Contest& contest);
/// Current, and neither private nor closed to the user's state.
bool isVisibleTo(const Contest& contest, const Viewer& viewer);

/// `slip` is the user's in this contest, or null.
bool isInLobby(const Contest& contest, const Viewer& viewer, bool showEntered, bool entered, const EntrySlip* slip);

/// The more-games list asks neither where the user is nor how they pay, and leaves football to the lobby.
bool isInMoreGames(const Contest& contest, bool viewPrivateContests, const EntrySlip* slip);

/// The contest's tiles in My Entries: one for each entry while it is live, else one at most.
int myEntriesTileCount(const Contest& contest, const Viewer& viewer, const EntryIndex& entries);

/// The number of the user's entries in contests that are under way.
int liveEntryCount(std::span<const ContestPtr> contests, std::span<const UserEntry> entries);

} // namespace pikora
