/*
 * Checks what the lobby shows: which contests get a tile, the figures and countdown on it, where a
 * link leads and which game the ticker shows next. Most tests run a table of cases through one
 * model function and print the case on failure. Times come from `inSeptember` in whole seconds,
 * and the countdown test multiplies them by 1000 because `countdownText` works in milliseconds.
 * The ticker tests depend on the order of calls, since each place found is the start of the next
 * search.
 */
#include "model/calendar.h"
#include "model/lobbyLink.h"
#include "model/ticker.h"
#include "model/tileFigures.h"
#include "model/tileLists.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using enum ContestState;

// The result is dereferenced without a check, so the arguments must form a real date. The 5th is a
// Saturday in this year, which the countdown texts rely on.
std::int64_t inSeptember(int day, int hour, int minute = 0) {
    return *epochSecondsOf({.year = 2026, .month = 9, .day = day, .hour = hour, .minute = minute});
}

TEST(LobbyList, WhichContestsGetATile) {
    enum class Entry { None, WithoutSlip, WithSlip };
    // Each contest is tried with the switch on and off. An open contest that the user has entered
    // is listed only while it is on.
    struct Case {
        const char* what;
        Contest contest;
        bool withSwitchOn;
        bool withSwitchOff;
        Entry entry = Entry::None;
        Viewer viewer;
    };
    const Contest open{.state = Open, .isPublic = true};
    const Contest locked{.state = Locked, .isPublic = true};
    // An invitation stays out of the lobby, public or not, until the user has entered it. An entry
    // without a slip is enough, whereas a locked contest needs a slip.
    const Contest invitation{.label = ContestLabel::PrivateContest, .state = Open, .isPublic = true};
    // Hidden from viewers who play for real money, unless they may also view private contests.
    const Contest freeBet{.state = Open, .isPublic = true, .freeBetContest = true};
    // Despite its name, `restricted` holds the states where the contest is offered: a viewer in NJ
    // sees it and one in TX doesn't.
    const Contest regional{.state = Open, .isPublic = true, .restricted = {"NJ"}};
    const Case cases[] = {
        {"open", open, true, true},
        {"entered", open, true, false, Entry::WithSlip},
        {"locked", locked, false, false},
        {"locked, entered", locked, true, false, Entry::WithSlip},
        {"locked, entry without a slip", locked, false, false, Entry::WithoutSlip},
        {"live", {.state = Active, .isPublic = true}, false, false, Entry::WithSlip},
        {"over", {.state = PendingFinalization, .isPublic = true}, false, false, Entry::WithSlip},
        {"not public", {.state = Open}, false, false},
        {"not public, for a tester", {.state = Open}, true, true, {}, {.viewPrivateContests = true}},
        {"friends only", {.state = Open, .friendsOnly = true}, true, true},
        {"by invitation", invitation, false, false},
        {"by invitation, entered", invitation, true, false, Entry::WithoutSlip},
        {"free bet", freeBet, true, true},
        {"free bet, real money", freeBet, false, false, {}, {.realMoney = true}},
        {"free bet, tester", freeBet, true, true, {}, {.viewPrivateContests = true, .realMoney = true}},
        {"in its state", regional, true, true, {}, {.whereabouts = {"NJ"}}},
        {"outside its state", regional, false, false, {}, {.whereabouts = {"TX"}}},
    };
    // An empty slip will do, because the cases differ only in whether a slip is passed at all.
    const EntrySlip slip;
    for (const Case& c : cases) {
        const auto listed = [&](bool on) {
            return isInLobby(c.contest, c.viewer, on, c.entry != Entry::None,
                             c.entry == Entry::WithSlip ? &slip : nullptr);
        };
        EXPECT_EQ(listed(true), c.withSwitchOn) << c.what;
        EXPECT_EQ(listed(false), c.withSwitchOff) << c.what;
    }
}

TEST(LobbyList, TheLastSlipCountsAndEveryLiveEntry) {
    // The bare third entry for `a` comes after the two with slips and must not wipe out the slip
    // found before it.
    const std::vector<UserEntry> entries = {{.contestUrl = "a", .entries = {{.slipUrlId = "first"}}},
                                            {.contestUrl = "a", .entries = {{.slipUrlId = "last"}}},
                                            {.contestUrl = "a"},
                                            {.contestUrl = "b"}};
    const EntryIndex index(entries);
    EXPECT_EQ(index.slip("a")->slipUrlId, "last");
    EXPECT_EQ(index.slip("b"), nullptr);

    const ContestList contests = {std::make_shared<Contest>(Contest{.id = "a", .state = Active}),
                                  std::make_shared<Contest>(Contest{.id = "b", .state = Open})};
    // The three entries of the active contest `a` count, the bare one included. The entry in `b`
    // doesn't, as that contest is still open.
    EXPECT_EQ(liveEntryCount(contests, entries), 3);
}

TEST(TileFigures, EachListShowsItsOwn) {
    using enum TileFigures::Entries;
    // Payouts are held in hundredths and shown in whole units, so 500'00 becomes 500.
    const RankedPayouts ranked{{{.payoutAmount = 500'00}}};
    // One tier of 200 paid three times: the show's lobby and entry tiles give the sum, 600, while
    // its tile among more games gives the single prize, 200.
    const std::vector<Payout> tiers = {{.payoutAmount = 200'00, .count = 3}};
    struct Case {
        const char* what;
        Contest contest;
        TileFigures lobby;
        TileFigures myEntries;
        TileFigures moreGames;
    };
    // The lists part ways on purpose. Without a prize the first two show 1000 and the last 0, a
    // progressive prize with its own art leaves the lobby tile at its defaults, and a free bet
    // hides the entries in all three.
    const Case cases[] = {
        {"ranked only", {.rankedPayouts = ranked}, {500, true, 500}, {500, true, 500}, {500, true, 500}},
        {"no prize", {}, {1000, false, 0}, {1000, false, 0}, {0, true, 0}},
        {"progressive with its own art",
         {.criteriaPayouts = {{.payoutAmount = 900'00, .progressive = true}},
          .rankedPayouts = ranked,
          .customJackpot = true},
         {},
         {900, false, 500},
         {900, false, 500}},
        {"show",
         {.label = ContestLabel::HiddenVoice, .sweepstakes = true, .criteriaPayouts = tiers, .rankedPayouts = ranked},
         {600, false, 0, UnderPrize},
         {600},
         {200, false, 500}},
        {"giveaway",
         {.label = ContestLabel::Giveaway, .criteriaPayouts = tiers},
         {.guaranteed = 0},
         {.guaranteed = 0},
         {200, false, 0}},
        {"free bet",
         {.criteriaPayouts = tiers, .freeBetContest = true},
         {.entries = Hidden},
         {.entries = Hidden},
         {.entries = Hidden}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyFigures(c.contest, false), c.lobby) << c.what;
        EXPECT_EQ(myEntriesFigures(c.contest), c.myEntries) << c.what;
        EXPECT_EQ(moreGamesFigures(c.contest), c.moreGames) << c.what;
    }
    // Cents are cut off, not rounded, or the last digit would be 8.
    EXPECT_EQ(prizeGlyphs(1'234'567.89), "$1,234,567");
}

TEST(TileFigures, TheCountdownIsAClockOnTheLastDay) {
    const std::int64_t start = inSeptember(5, 13) * 1000;
    // The pairs sit on both sides of each limit. Seven days are 604,800 seconds: one second more
    // shows the date, exactly seven days the weekday. From 86,399 seconds, just under a day, a
    // clock runs, and it drops the hours below 3600.
    const std::pair<std::int64_t, const char*> secondsLeft[] = {
        {604'801, "SEP 5"}, {604'800, "SAT"}, {86'400, "SAT"}, {86'399, "23:59:59"},
        {3600, "1:00:00"},  {3599, "59:59"},  {61, "1:01"},
    };
    for (const auto& [left, text] : secondsLeft)
        EXPECT_EQ(countdownText(start, start - left * 1000), text);
    // Same distance as the first pair, but `FarDate::Weekday` asks for the weekday where the date
    // would stand.
    EXPECT_EQ(countdownText(start, start - 604'801'000, FarDate::Weekday), "SAT");
}

TEST(LobbyLink, TheFirstPieceNamesTheTarget) {
    using Target = LobbyLink::Target;
    // The first piece must match as a whole, so `spinner` is not `spin`, and an empty one fails.
    // Pieces after `spin` are ignored, but `contest` needs an id. The piece after the id is split
    // at the underscore: `ab1-3` gives the items 1 and 3, `ab4` the number 4.
    const std::pair<const char*, std::optional<LobbyLink>> cases[] = {
        {"pikora://spin/more/pieces", LobbyLink{Target::Spin}},
        {"pikora://prizeWheelOnboarding", LobbyLink{Target::PrizeWheelOnboarding}},
        {"pikora://sharePhysicalPrize", LobbyLink{Target::SharePrize}},
        {"pikora://contest/c1/", LobbyLink{Target::Contest, "c1"}},
        {"pikora://contest/c1/ab1-3_ab4", LobbyLink{Target::Contest, "c1", {{.items = {1, 3}}, {.number = 4}}}},
        {"pikora://spinner", std::nullopt},
        {"pikora://contest", std::nullopt},
        {"pikora:///spin", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [link, parsed] : cases)
        EXPECT_EQ(parseLobbyLink(link), parsed) << link;
}

SportEvent game(std::string league, std::int64_t startTime = 0, std::string status = "PRE_GAME") {
    SportEvent event;
    event.league = std::move(league);
    event.startTime = startTime;
    event.status = std::move(status);
    return event;
}

TEST(Ticker, GoesRoundTheLeaguesInTheirOrder) {
    // Positions matter below: the NFL games are at 2 and 4, MLB at 1, NHL at 3 and NASCAR at 0.
    const std::vector games = {game("NASCAR"), game("MLB"), game("NFL"), game("NHL"), game("NFL")};
    const auto leagues = sortLeagues(games);
    EXPECT_EQ(leagues, (std::vector<std::string>{"NFL", "MLB", "NHL", "NASCAR"}));

    TickerPlace place;
    // Both NFL games come before the next league's, and after NASCAR the round starts again at 2.
    for (const std::size_t expected : {2U, 4U, 1U, 3U, 0U, 2U}) {
        place = nextTickerGame(games, leagues, place).value();
        // `nextTickerGame` may return the very place it is given, so the caller has to step past
        // the game just shown. After game 4 the place is 5, beyond the list, and the search moves
        // on to MLB.
        EXPECT_EQ(place.game++, expected);
    }
    // The place lies past the only game and the other leagues have none, so the search comes back
    // round to the start.
    EXPECT_EQ(nextTickerGame(std::vector{game("NFL")}, leagues, {0, 1}), TickerPlace());
    // A game whose league isn't in the list is never reached, which leaves nothing to show.
    EXPECT_EQ(nextTickerGame(std::vector{game("NBA")}, leagues, {}), std::nullopt);
}

TEST(Ticker, TodaysGamesComeFirstAndTheLiveOnesBeforeThem) {
    const std::int64_t now = inSeptember(5, 12);
    // The active game starts last of today's four-hour evening span yet must come first. The game
    // at 0:15 belongs to the next day and goes last, although its clock time is the smallest.
    std::vector games = {game("NFL", inSeptember(6, 0, 15)), game("NFL", inSeptember(5, 19, 30)),
                         game("NFL", inSeptember(5, 19, 5)), game("NFL", inSeptember(5, 21), "ACTIVE")};
    sortTickerGames(games, now);
    std::vector<std::string> starts;
    starts.reserve(games.size());
    // The start times all differ, so the status texts are enough to identify the sorted games.
    for (const SportEvent& sorted : games)
        starts.push_back(tickerStatus(sorted, now));
    EXPECT_EQ(starts, (std::vector<std::string>{"9:00 pm", "7:05 pm", "7:30 pm", "0:15 am"}));
}

} // namespace
} // namespace pikora
