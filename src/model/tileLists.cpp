/*
 * Decides which contests get a tile in the lobby, in More Games and in My Entries. EntryIndex is
 * built once from the user's entries and then answers by contest id how many there are and which
 * slip to show. The lobby and My Entries both build on isVisibleTo, so a change there affects
 * both; More Games starts from isCurrent alone.
 */
#include "model/tileLists.h"

#include "base/lists.h"

namespace pikora {

EntryIndex::EntryIndex(std::span<const UserEntry> entries) {
    for (const UserEntry& entry : entries) {
        Found& found = byContest_[entry.contestUrl];
        ++found.count;
        // An entry without a slip is counted but does not displace the slip of an earlier one.
        if (const EntrySlip* slip = entry.firstSlip())
            found.slip = slip;
    }
}

int EntryIndex::count(std::string_view contestId) const {
    const Found* found = valueAt(byContest_, contestId);
    return found ? found->count : 0;
}

const EntrySlip* EntryIndex::slip(std::string_view contestId) const {
    const Found* found = valueAt(byContest_, contestId);
    return found ? found->slip : nullptr;
}

bool isCurrent(const Contest& contest) {
    using enum ContestState;
    // A contest whose state is Unknown still counts as current.
    return contest.state == Open || contest.state == Locked || contest.state == Active || contest.state == Unknown;
}

bool isVisibleTo(const Contest& contest, const Viewer& viewer) {
    // A friends-only contest passes even when it is not public.
    return isCurrent(contest) && (contest.isPublic || contest.friendsOnly || viewer.viewPrivateContests) &&
           isEligible(viewer.whereabouts, contest.restricted);
}

bool isInLobby(const Contest& contest, const Viewer& viewer, bool showEntered, bool entered, const EntrySlip* slip) {
    if (!isVisibleTo(contest, viewer) || contest.state == ContestState::Active)
        return false;
    // A viewer of private contests sees free-bet contests even when playing with real money.
    if (contest.freeBetContest && viewer.realMoney && !viewer.viewPrivateContests)
        return false;
    // Active contests are gone by now, so this drops Locked and Unknown ones unless the user has a
    // slip.
    if (contest.state != ContestState::Open && !slip)
        return false;
    return entered ? showEntered : contest.label != ContestLabel::PrivateContest;
}

bool isInMoreGames(const Contest& contest, bool viewPrivateContests, const EntrySlip* slip) {
    if (!isCurrent(contest) || contest.state == ContestState::Active || contest.league == "NFL" || contest.friendsOnly)
        return false;
    return (contest.isPublic || viewPrivateContests) && (contest.state == ContestState::Open || slip);
}

int myEntriesTileCount(const Contest& contest, const Viewer& viewer, const EntryIndex& entries) {
    if (!isVisibleTo(contest, viewer) || (contest.state != ContestState::Open && !entries.slip(contest.id)))
        return 0;
    const int count = entries.count(contest.id);
    // Three entries with a slip among them give three tiles while the contest is Active but one
    // while it is Locked. An Open contest without entries gives none.
    return contest.state == ContestState::Active ? count : std::min(count, 1);
}

int liveEntryCount(std::span<const ContestPtr> contests, std::span<const UserEntry> entries) {
    const EntryIndex index(entries);
    int count = 0;
    // Neither visibility nor a slip is asked for, so this can exceed the number of live tiles in
    // My Entries.
    for (const ContestPtr& contest : contests)
        count += contest->state == ContestState::Active ? index.count(contest->id) : 0;
    return count;
}

} // namespace pikora
