/*
 * Sorts games under the previous, current and next tabs of a league and writes the odds of those
 * still to come. Time is passed in as epoch seconds, so the tests fix one moment, noon(), and
 * place each game by its distance from it.
 */
#include "model/scoreCenter.h"

#include "model/calendar.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;

// This is a Saturday. Noon leaves twelve hours on both sides of the day: 13 hours later is
// tomorrow, 35 hours earlier is 01:00 yesterday, and 37 hours earlier is 23:00 the day before
// that.
std::int64_t noon() {
    return epochSecondsOf({.year = 2026, .month = 9, .day = 5, .hour = 12}).value();
}

TEST(ScoreCenter, FootballGoesByTheWeekAndOtherSportsByTheDay) {
    const struct {
        const char* league;
        std::int64_t fromNow;
        std::optional<DateTab> tab;
    } cases[] = {
        {"NFL", -6 * day, DateTab::Previous},
        {"NFL", -7 * day, {}},
        {"NFL", -hour, DateTab::Current},
        {"NFL", 11 * hour, DateTab::Current},
        {"NCAAF", 3 * day, DateTab::Next},
        {"NFL", 8 * day, {}},
        {"NBA", -35 * hour, DateTab::Previous},
        {"NBA", -37 * hour, {}},
        {"NBA", 0, DateTab::Current},
        {"NHL", 13 * hour, DateTab::Next},
        {"MLB", 3 * day, {}},
        {"MLB", 30 * day, {}},
    };
    for (const auto& [league, fromNow, expected] : cases) {
        SportEvent game{{.league = league}};
        game.startTime = noon() + fromNow;
        // Asking under all three tabs proves that a game shows once at most, and that one outside
        // the range shows nowhere.
        for (const DateTab tab : {DateTab::Previous, DateTab::Current, DateTab::Next}) {
            EXPECT_EQ(gamesUnderTab({&game, 1}, league, tab, noon()).size(), tab == expected ? 1U : 0U)
                << league << ' ' << fromNow;
            EXPECT_TRUE(gamesUnderTab({&game, 1}, "NCAAB", tab, noon()).empty());
        }
    }
    EXPECT_EQ(TabNames::forLeague("NBA", noon()).currentTab, "TODAY - SEP 05");
}

TEST(ScoreCenter, WritesTheOddsOfGamesToCome) {
    SportEvent game{{.status = "PRE_GAME"}};
    game.homeTeam.abbr = "har";
    EXPECT_FALSE(hasOddsBand(game));
    for (const auto& [line, text] :
         {std::pair{"-3.50", "HAR -3.5"}, {"3", "HAR +3"}, {"+0.0", "PICK 'EM"}, {"soon", "N/A"}}) {
        // The second spread must lose to the first. The line loses its spare zeros and gains a
        // plus sign, zero becomes a phrase, and text that is no number reads as N/A.
        game.odds = {{.type = OddsType::Spread, .subType = line}, {.type = OddsType::Spread, .subType = "9"}};
        EXPECT_EQ(spreadText(game), text);
    }
    EXPECT_EQ(totalText(game), "N/A");

    game.odds = {{.type = OddsType::Total, .subType = "+47.5"}};
    EXPECT_EQ(totalText(game), "47.5");
    EXPECT_EQ(spreadText(game), "N/A");
    EXPECT_TRUE(hasOddsBand(game));
    // The odds are still in place, so the status alone takes the band away.
    for (const char* status : {"ACTIVE", "DELAYED", "COMPLETE"}) {
        game.status = status;
        EXPECT_FALSE(hasOddsBand(game)) << status;
    }
}

} // namespace
} // namespace pikora
