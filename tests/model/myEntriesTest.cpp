/*
 * Checks how a user's entries are counted as tiles, sorted into finished ones and put into words
 * for sharing. Entries and contests are separate lists joined by the contest's id, so the ids in
 * each test have to match. Whether an entry appears depends on the contest's state together with
 * the slips found for it.
 */
#include "model/historyRow.h"
#include "model/tileLists.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using enum ContestState;

TEST(MyEntries, OnlyAnOpenContestGetsATileWithoutASlip) {
    const UserEntry bare{.contestUrl = "c"};
    const UserEntry full{.contestUrl = "c", .entries = {{.slipUrlId = "s"}}};
    // Two full entries in an open contest share one tile. In an active contest a bare entry alone
    // gives none, but next to a full one it is counted too, making 2.
    const struct {
        ContestState state;
        std::vector<UserEntry> entries;
        int tiles;
    } cases[] = {
        {Open, {}, 0},       {Open, {bare}, 1},   {Open, {full, full}, 1},   {Locked, {bare}, 0},
        {Locked, {full}, 1}, {Active, {bare}, 0}, {Active, {full, bare}, 2}, {PendingFinalization, {full}, 0},
    };
    for (const auto& [state, entries, tiles] : cases) {
        const Contest contest{.id = "c", .state = state, .isPublic = true};
        EXPECT_EQ(myEntriesTileCount(contest, {}, EntryIndex(entries)), tiles) << static_cast<int>(state);
    }
}

TEST(MyEntries, AnEntryIsFinishedByItsOwnStateOrByItsContests) {
    const auto listed = [](const char* id, ContestState state) {
        return std::make_shared<Contest>(Contest{.id = id, .state = state});
    };
    const ContestList contests{listed("paid", History), listed("closing", PendingFinalization), listed("live", Active)};
    // `closing` is finished through its contest, although its own state is still active. `gone` is
    // in history but has no contest in the list, so it is left out.
    const std::vector<UserEntry> entries{{"live", Active}, {"closing", Active}, {"gone", History}, {"paid", History}};

    const auto finished = finishedEntries(entries, contests);
    ASSERT_EQ(finished.size(), 2U);
    EXPECT_EQ(finished[0].contest->id, "closing");
    EXPECT_EQ(finished[1].contest->id, "paid");
}

TEST(MyEntries, AWinIsSharedOnlyOnceItIsSettled) {
    const Contest contest{.currentEntries = 25'400};
    UserEntry entry{.contestState = History, .entries = {{.rankInfo = RankInfo{.rank = 12'345, .cash = 1250}}}};
    // Both objects are captured by reference, so each call sees the changes made to `entry` since
    // the last one.
    const auto text = [&] { return historyShareText(historyFigures(entry, contest)); };
    // The crowd is rounded up to thousands, 25,400 to 26k, while the rank is written in full.
    const std::string result = "I got 0 of 0 points right and I ranked 12,345th out of 26k players entered";

    // Cash is in hundredths: 1250 reads $12.50.
    EXPECT_EQ(text(), result + " and I just won $12.50 on Orvel Bet Pikora! #orvelbetpikora");
    entry.contestState = PendingPayout;
    // While the payout is pending the win is left out, and this version of the text ends in a
    // space.
    EXPECT_EQ(text(), result + " on Orvel Bet Pikora! #orvelbetpikora ");
    entry.entries.clear();
    // Without any slip there is no rank, so the entry counts as last: the number of entries,
    // 25,400.
    EXPECT_EQ(historyFigures(entry, contest).rank, 25'400);
}

} // namespace
} // namespace pikora
