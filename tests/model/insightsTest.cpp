/*
 * Checks the wording, price and presence of betting insights, built either from a sport event or
 * from a contest question with digested odds. `gameWith` makes the game under test and `wordsOf`
 * flattens an insight into one string, so a single comparison covers label, price, hint and
 * explanation. In the games from `gameWith`, side 0 is the away team and side 1 the home team. The
 * last test covers the free bet that a count of right answers earns.
 */
#include "model/insights.h"

#include "model/betting.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using enum OddsType;

InsightsGame gameWith(std::vector<SportEventOdds> odds, std::string league = "NBA") {
    // Only the home team has a preferred name, so the expected texts cover both cases: `Otters`
    // replaces `Harbor Otters`, while the away team falls back to its name.
    SportEvent event{.awayTeam = {.providerId = "a", .name = "Owls"},
                     .homeTeam = {.providerId = "h", .name = "Harbor Otters", .preferredName = "Otters"},
                     .odds = std::move(odds)};
    event.league = std::move(league);
    return insightsGame(event);
}

std::string wordsOf(const std::optional<BetInsight>& insight) {
    if (!insight)
        return "missing";
    return insight->label + "|" + signedText(insight->bet.price) + "|" + insight->bet.hint + "|" + insight->explanation;
}

TEST(Insights, ReadTheFirstSpreadAsTheHomeTeamsLine) {
    const auto home = gameWith({{Spread, "-3.5", -105, "h"}, {Spread, "+3.5", -115, "a"}});
    EXPECT_EQ(wordsOf(spreadInsight(home, 0)), "UNDERDOG (+3.5)|-115|Owls to cover the spread|"
                                               "Owls need to lose by no more\n than 3.5 points to cover\nthe spread");
    EXPECT_EQ(wordsOf(spreadInsight(home, 1)), "FAVORITE (-3.5)|-105|Otters to cover the spread|"
                                               "Otters need to win by 3.5 or\n more points to cover\nthe spread");
    // The home line of +1.5 is turned round for the away side, which becomes the -1.5 favorite.
    // The price is not carried over: no odds are listed for `a`, so it reads N/A.
    EXPECT_EQ(wordsOf(spreadInsight(gameWith({{Spread, "+1.5", 120, "h"}}, "MLB"), 0)),
              "FAVORITE (-1.5)|N/A|Owls to cover the spread|"
              "Owls need to win by 1.5 or\n more runs to cover\nthe run line");
    // Zero has no sign to turn round, so neither side is the favorite and the wording asks for a
    // plain win.
    EXPECT_EQ(wordsOf(spreadInsight(gameWith({{Spread, "0", -110, "a"}}, "MLB"), 0)),
              "PICK 'EM|-110|Owls to cover the spread|Owls need to win\nto cover the spread.");
    EXPECT_EQ(wordsOf(spreadInsight(gameWith({{Spread, "soon", -110, "a"}}), 0)), "missing");
}

TEST(Insights, ExplainMoneyLinesAndTotalsByTheSignOfThePrice) {
    // The home team's money line is listed first, yet side 0 still gets the Owls' +130, so money
    // lines are matched by team id. Totals have no team id and go by position: first over, then
    // under.
    const auto game = gameWith(
        {{MoneyLine, "", -150, "h"}, {MoneyLine, "", 130, "a"}, {Total, "+47.5", -110}, {Total, "+47.5", 105}});
    EXPECT_EQ(wordsOf(moneyLineInsight(game, 0)),
              "OWLS|+130|Owls to win the game|A bet of $100 on the\n Owls will win $130");
    EXPECT_EQ(wordsOf(moneyLineInsight(game, 1)),
              "OTTERS|-150|Otters to win the game|A bet of $150 on the\n Otters will win $100");
    EXPECT_EQ(wordsOf(totalInsight(game, 0)),
              "OVER 47.5|-110|Over 47.5 points|A bet of $110 will win $100\nif the total score is OVER 47.5\npoints");
    EXPECT_EQ(
        wordsOf(totalInsight(game, 1)),
        "UNDER 47.5|+105|Under 47.5 points|A bet of $100 will win $105\nif the total score is UNDER 47.5\npoints");
    // With a single total listed there is nothing to price the under with, so index 1 has no
    // insight.
    EXPECT_EQ(wordsOf(totalInsight(gameWith({{Total, "8", -110}}), 1)), "missing");
}

TEST(Insights, KeepEachSideOfAQuestionToItsOwnOdds) {
    // Team odds are found by a selection's `athleteId` and totals by the event's `providerId`, so
    // these ids must agree with the keys in `odds`.
    const Contest contest{.questions = {{.event = {.providerId = "g"},
                                         .parts = {{.selections = {{.athleteId = "h"}, {.athleteId = "a"}}}}}}};
    const ContestOdds odds{.teams = {{"h", {.spread = -7, .favorite = true}}, {"a", {.moneyLine = 200}}},
                           .totals = {{"g", {.overUnder = "-41"}}}};
    const InsightsGame game = insightsGame(contest, 1, &odds);
    EXPECT_EQ(spreadRole(game.sides[0].odds).line, "-7");
    // Side 1 has only a money line. The -7 of the other side is not mirrored here, unlike the
    // spreads of a sport event.
    EXPECT_FALSE(spreadInsight(game, 1));
    EXPECT_FALSE(moneyLineInsight(game, 0));
    // The sign is dropped: "-41" is read as 41.
    EXPECT_EQ(game.totalLine(), 41);
    // Questions are numbered from 1, so number 2 is past the end of this contest and finds no
    // total.
    EXPECT_FALSE(insightsGame(contest, 2, &odds).totalLine());
}

TEST(FreeBet, GrowsWithTheRightAnswersUpToSix) {
    for (const auto& [correct, freeBet] : {std::pair{0, 0}, {4, 5}, {6, 50}, {7, 0}})
        EXPECT_EQ(freeBetFor(correct), freeBet) << correct;
}

} // namespace
} // namespace pikora
