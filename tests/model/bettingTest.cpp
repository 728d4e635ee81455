/*
 * Checks the betting arithmetic and the texts built from it, from a single stake up to the legs of
 * a parlay. American prices are turned into decimal odds, multiplied, and turned back, so rounding
 * is checked at each end. The later tests feed lists of markets to the boards and check which
 * market each row picks, with the away club in row 0 and the home club in row 1.
 */
#include "model/betting.h"

#include "base/text.h"
#include "model/oddsBoard.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using enum OddsType;

OddsMarket market(OddsType type, const std::string& team, std::string line, std::optional<double> price,
                  std::string name = "") {
    return {.pkoTeamId = team,
            .abbr = upperCase(team),
            .type = type,
            .subType = std::move(line),
            .americanOdds = price,
            .name = std::move(name)};
}

// The home id "h" and the away id "a" are what the markets below are matched against.
const QuestionEvent game{.providerId = "g1",
                         .homeTeamProviderId = "h",
                         .awayTeamProviderId = "a",
                         .homeTeam = "Otters",
                         .awayTeam = "Embers"};

TEST(Betting, ReturnsIncludeTheStakeAndAreExactToTheCent) {
    // A positive price is the win on 100 and a negative one the stake that wins 100: 25 at 150
    // gives 25 + 37.50, and 5 at -110 gives 5 + 4.545, written 9.55. A price of 0 counts as even
    // money and doubles the stake.
    const std::tuple<int, double, const char*> cases[] = {
        {10, 150, "25.00"},  {25, 150, "62.50"}, {100, 150, "250.00"},  {10, 450, "55.00"},  {100, 900, "1000.00"},
        {10, -110, "19.09"}, {5, -110, "9.55"},  {100, -110, "190.91"}, {25, -200, "37.50"}, {10, -150, "16.67"},
        {10, -105, "19.52"}, {10, 100, "20.00"}, {10, 0, "20.00"},      {20, 0, "40.00"},
    };
    for (const auto& [stake, price, text] : cases)
        EXPECT_EQ(returnsText(stake, price), text) << stake << " at " << price;
}

TEST(Betting, AParlayMultipliesItsLegs) {
    // Two legs at -110 multiply to about 1.9091 × 1.9091 = 3.6446, hence +264 and 36.45 for a
    // stake of 10. A product below 2 becomes a negative price: two legs at -300 give 1.7778, and
    // 100 / 0.7778 rounds to -129.
    const std::tuple<std::vector<double>, const char*, const char*> cases[] = {
        {{-110, -110}, "+264", "36.45"}, {{-300, -300}, "-129", "17.78"},
        {{-250, -400}, "-134", "17.50"}, {{-110}, "-110", "19.09"},
        {{150}, "+150", "25.00"},        {{-100}, "+100", "20.00"},
        {{100}, "+100", "20.00"},        {{-110, -110, -110}, "+596", "69.58"},
        {{0, 150}, "+400", "50.00"},
    };
    for (const auto& [prices, price, returns] : cases) {
        EXPECT_EQ(parlayPriceText(parlayDecimalOdds(prices)), price);
        EXPECT_EQ(parlayReturnsText(10, parlayDecimalOdds(prices)), returns);
    }
    // A stake of 100 returns 364.46, not ten times the 36.45 above, so rounding must come after
    // the stake is multiplied in.
    EXPECT_EQ(parlayReturnsText(100, parlayDecimalOdds(std::array{-110.0, -110.0})), "364.46");
}

TEST(Betting, AParlayOfOneLegKeepsThatLegsPrice) {
    // Starts at 101 because -100 and +100 are the same decimal odds, 2, and the way back gives
    // +100 for both.
    for (int size = 101; size <= 5000; ++size) {
        for (const int price : {size, -size})
            ASSERT_EQ(parlayPriceText(decimalOdds(price)), signedText(price));
    }
}

TEST(Betting, WritesAGamesStart) {
    // The month is padded to two digits but the day is not, and the hour after midnight is written
    // as 0, not 12.
    EXPECT_EQ(gameStartText({.month = 9, .day = 5, .hour = 13, .minute = 25, .weekday = 0}), "SUN 09/5 1:25 pm");
    EXPECT_EQ(gameStartText({.month = 12, .day = 31, .hour = 0, .minute = 30, .weekday = 4}), "THU 12/31 0:30 am");
}

TEST(GameOdds, TheSpreadIsTheHomeClubsAndIsReversedForTheAwayClub) {
    // The line is read from the home club's side, and each case lists the away bet first. "-3.5"
    // makes the away club "+3.5". A line of 0 keeps no sign and reads "lose by less" for both
    // clubs, and a line that is not a number gives "N/A" without a price or an explanation.
    const std::tuple<const char*, Bet, Bet> cases[] = {
        {"-3.5",
         {"+3.5", -110, "Embers needs to lose by less than 3.5 points to cover the spread"},
         {"-3.5", -110, "Otters needs to win by more than 3.5 points to cover the spread"}},
        {"+1",
         {"-1", -110, "Embers needs to win by more than 1 point to cover the spread"},
         {"+1", -110, "Otters needs to lose by less than 1 point to cover the spread"}},
        {"0",
         {"0", -110, "Embers needs to lose by less than 0 points to cover the spread"},
         {"0", -110, "Otters needs to lose by less than 0 points to cover the spread"}},
        {"off", {"N/A"}, {"N/A"}},
    };
    for (const auto& [line, away, home] : cases) {
        // The spread market names no team, so one market has to fill both rows.
        const auto rows = gameOddsRows(game, std::array{market(Spread, "", line, -110)});
        EXPECT_EQ(rows[0].bets[0], away) << line;
        EXPECT_EQ(rows[1].bets[0], home) << line;
    }
}

TEST(GameOdds, EachRowTakesItsOwnLatestMarketsAndItsSideOfTheTotal) {
    // The away club has two money lines, and the later one, 120, must win. Over and under are
    // recognized whatever their case, and go to the away and home row.
    const std::array markets{market(MoneyLine, "h", "", -135), market(MoneyLine, "a", "", 100),
                             market(MoneyLine, "a", "", 120), market(Total, "", "47.5", -112, "OVER"),
                             market(Total, "", "47.5", -108, "Under")};
    const auto [away, home] = gameOddsRows(game, markets);
    EXPECT_EQ(away.bets[1], (Bet{"", 120, "Embers needs to win to win the bet"}));
    EXPECT_EQ(home.bets[1].price, -135);
    EXPECT_EQ(away.bets[2], (Bet{"O 47.5", -112, "Total Score has to be over 47.5 points to win the bet"}));
    EXPECT_EQ(home.bets[2], (Bet{"U 47.5", -108, "Total Score has to be under 47.5 points to win the bet"}));

    // An event without team ids takes its clubs from the first two markets.
    EXPECT_EQ(gameOddsRows({}, markets)[0].club, (Club{"a", "A"}));
    // The first market supplies the home club and the second the away club.
    EXPECT_EQ(gameOddsRows({}, markets)[1].club, (Club{"h", "H"}));
    // Both rows exist even without markets, so their bets can be read but have no price.
    EXPECT_FALSE(gameOddsRows({}, {})[0].bets[1].price);
}

TEST(GameOdds, TheLastQuestionAboutTheGameSuppliesTheClubs) {
    const Contest contest{.questions = {{}, {game}, {game}, {}}};
    EXPECT_EQ(questionIndexOfGame(contest, "g1"), 2);
    // A game that is not found also gives 0, so the result alone does not tell it from a match at
    // the first question.
    EXPECT_EQ(questionIndexOfGame(contest, "g2"), 0);
}

TEST(Outrights, ShowsTheFiveShortestPricesUnderTheLastShownTitle) {
    // Six of the seven have a price and five fit, so 1200 drops out together with its title. Of
    // the two titles left, "Winner" comes later both in the list and by price.
    const std::vector<OutrightPrice> prices{
        {.americanOdds = 900},  {.americanOdds = -110, .market = "Early"},   {.name = "Unpriced"},
        {.americanOdds = -250}, {.americanOdds = 1200, .market = "Unshown"}, {.americanOdds = 450, .market = "Winner"},
        {.americanOdds = 300}};
    const OutrightBoard board = outrightBoard(prices);
    std::vector<double> shown;
    shown.reserve(board.favorites.size());
    for (const OutrightPrice& price : board.favorites)
        shown.push_back(price.americanOdds.value());
    // Sorted by number, which puts the shortest price, -250, first.
    EXPECT_EQ(shown, (std::vector<double>{-250, -110, 300, 450, 900}));
    EXPECT_EQ(board.title, "Winner");
}

TEST(Parlay, HasALegForEachPricedGameWithTheUsersPick) {
    const QuestionPart sides{
        .selections = {{.athleteId = "h", .name = "Harbor"}, {.athleteId = "a", .name = "Summit"}}};
    const QuestionEvent nameless{.providerId = "g3", .homeTeamProviderId = "h", .awayTeamProviderId = "a"};
    const Contest contest{.questions = {{game, {sides}}, {{.providerId = "g2"}, {sides}}, {nameless, {sides}}}};
    OddsBook book;
    // Here the first money line for a club counts, 150 and not 999, unlike in the rows of
    // gameOddsRows.
    book.events["g1"] = {market(MoneyLine, "a", "", 150), market(MoneyLine, "a", "", 999),
                         market(Spread, "a", "-3.5", -105), market(Spread, "h", "-3.5", -115)};
    book.events["g3"] = {market(Spread, "a", "7", -120)};
    // Answers are keyed by question number from 1, not by index. The third one picks selection 2,
    // which does not exist among the two sides.
    const StoredAnswers answers{{1, {{.selection = 1}}}, {2, {{.selection = 0}}}, {3, {{.selection = 2}}}};

    const auto legs = parlayLegs(contest, book, answers);
    // The second game has no markets in the book, so it gets no leg although the user answered it.
    ASSERT_EQ(legs.size(), 2U);
    // The home club has no money line and falls back to -110.
    EXPECT_EQ(legs[0].moneyLines, (std::array{Bet{"", 150}, Bet{"", -110}}));
    EXPECT_EQ(legs[0].spreads, (std::array{Bet{"UNDERDOG (+3.5)", -105}, Bet{"FAVORITE (-3.5)", -115}}));
    // The pick was selection 1, the away club, and legs list the away club first, so it becomes 0.
    EXPECT_EQ(legs[0].picked, 0);
    // The line "7" is the home club's even on the away club's market, so the away club is the
    // favorite at -7. The home club has no spread market and gets the default bet.
    EXPECT_EQ(legs[1].spreads, (std::array{Bet{"FAVORITE (-7)", -120}, Bet{"PICK 'EM", -110}}));
    // This event has no team names; they come from the selections, matched by athlete id.
    EXPECT_EQ(legs[1].clubs, (std::array{Club{"a", "Summit"}, Club{"h", "Harbor"}}));
    EXPECT_EQ(legs[1].picked, std::nullopt);
}

} // namespace
} // namespace pikora
