/*
 * Describes a game's spread, money line and total as labelled bets with an explanation. Two
 * builders bring a contest question or a sport event into the same InsightsGame, and the bet
 * functions read only that. Both sides hold the spread as the home team's line, so the favorite
 * flag, not the sign, tells who is favored. Missing numbers stay empty until a bet function
 * returns nothing for them.
 */
#include "model/insights.h"

#include "base/lists.h"
#include "base/text.h"

#include <cmath>

namespace pikora {
namespace {

InsightsSide eventSide(const SportEvent& event, const SportTeam& team, bool atHome) {
    const auto priceOf = [&](OddsType type) {
        const SportEventOdds* odd = findIf(
            event.odds, [&](const auto& one) { return one.type == type && one.providerTeamId == team.providerId; });
        return odd ? odd->americanOdds : std::nullopt;
    };
    // The first spread listed serves both sides, whichever team it belongs to, and is read as the
    // home line. At -3.5 the home team is the favorite; at 3.5 the away team is. At 0 neither is.
    const SportEventOdds* spread = findIf(event.odds, [](const auto& one) { return one.type == OddsType::Spread; });
    const auto line = spread ? parseNumber(spread->subType) : std::nullopt;
    return {{.athleteId = team.providerId,
             .type = EntityType::Team,
             .name = team.name,
             .preferredName = team.preferredName},
            {.moneyLine = priceOf(OddsType::MoneyLine),
             .spreadPayment = priceOf(OddsType::Spread),
             .spread = line,
             .favorite = line && (atHome ? *line < 0 : *line > 0)}};
}

/// The feed does not name the sides of a total: the over is listed first.
TotalOdds eventTotal(const SportEvent& event) {
    // Works on a copy, because the event is const and the others are erased to leave the totals in
    // feed order.
    auto totals = event.odds;
    std::erase_if(totals, [](const SportEventOdds& odd) { return odd.type != OddsType::Total; });
    return {.overUnder = replaced(firstOrEmpty(totals).subType, "+", ""),
            .overPayment = firstOrEmpty(totals).americanOdds,
            .underPayment = elementOrEmpty(totals, 1).americanOdds};
}

// With a line of 3.5, the favorite must win by 3.5 or more and the underdog may lose by no more
// than 3.5.
std::string coverText(const InsightsGame& game, const InsightsSide& side) {
    const std::string& name = side.team.preferredNameOrName();
    const double line = std::abs(side.odds.spread.value_or(0));
    if (line == 0)
        return name + " need to win\nto cover the spread.";
    const std::string margin = side.odds.favorite ? concat(" need to win by ", line, " or\n more ")
                                                  : concat(" need to lose by no more\n than ", line, " ");
    return concat(name, margin, game.unit(), " to cover\n", game.league == "MLB" ? "the run line" : "the spread");
}

} // namespace

std::string_view InsightsGame::unit() const {
    return league == "MLB" ? "runs" : "points";
}

std::optional<double> InsightsGame::totalLine() const {
    // A total that does not parse gives no line, which also suppresses the total bet.
    const auto line = parseNumber(total.overUnder);
    return line ? std::optional(std::abs(*line)) : std::nullopt;
}

bool InsightsGame::isCollege() const {
    return league == "NCAAF" || league == "NCAAB";
}

InsightsGame insightsGame(const Contest& contest, int questionNumber, const ContestOdds* odds) {
    // The number counts from 1 and the index from 0.
    const ContestQuestion& question = contest.question(questionNumber - 1);
    const auto side = [&](int selection) {
        const Entity& team = elementOrEmpty(question.firstPart().selections, selection);
        // Without odds for this team the side keeps its name but has no prices, so no spread or
        // money line is offered.
        const TeamOdds* teamOdds = odds ? valueAt(odds->teams, team.athleteId) : nullptr;
        return InsightsSide{team, teamOdds ? *teamOdds : TeamOdds()};
    };
    const TotalOdds* total = odds ? valueAt(odds->totals, question.event.providerId) : nullptr;
    return {contest.league, {side(0), side(1)}, total ? *total : TotalOdds()};
}

InsightsGame insightsGame(const SportEvent& event) {
    // Away goes left and home goes right; the flag must match the team, since it decides how the
    // sign of the line is read.
    return {event.league,
            {eventSide(event, event.awayTeam, false), eventSide(event, event.homeTeam, true)},
            eventTotal(event)};
}

// The sign comes from the flag: an away favorite stores 3.5, the home line, yet reads "-3.5". A
// missing spread is treated as an even game.
SpreadRole spreadRole(const TeamOdds& odds) {
    const double line = std::abs(odds.spread.value_or(0));
    if (line == 0)
        return {"PICK 'EM", ""};
    return odds.favorite ? SpreadRole{"FAVORITE", concat("-", line)} : SpreadRole{"UNDERDOG", concat("+", line)};
}

std::optional<BetInsight> spreadInsight(const InsightsGame& game, int column) {
    const InsightsSide& side = elementOrEmpty(game.sides, column);
    // Must precede spreadRole, which would call a missing spread "PICK 'EM".
    if (!side.odds.spread)
        return std::nullopt;
    const auto [role, line] = spreadRole(side.odds);
    // An even game has no line text, so its label goes without the parentheses.
    return BetInsight{
        line.empty() ? role : concat(role, " (", line, ")"),
        {.price = side.odds.spreadPayment, .hint = side.team.preferredNameOrName() + " to cover the spread"},
        coverText(game, side)};
}

std::optional<BetInsight> moneyLineInsight(const InsightsGame& game, int column) {
    const InsightsSide& side = elementOrEmpty(game.sides, column);
    if (!side.odds.moneyLine)
        return std::nullopt;
    const std::string& name = side.team.preferredNameOrName();
    const double price = *side.odds.moneyLine;
    // A price of 130 reads as $100 winning $130, and -150 as $150 winning $100.
    return BetInsight{upperCase(name),
                      {.price = price, .hint = name + " to win the game"},
                      price > 0 ? concat("A bet of $100 on the\n ", name, " will win $", price)
                                : concat("A bet of $", std::abs(price), " on the\n ", name, " will win $100")};
}

std::optional<BetInsight> totalInsight(const InsightsGame& game, int column) {
    const auto line = game.totalLine();
    // Column 0 is the over; another value is taken as the under.
    const auto price = column == 0 ? game.total.overPayment : game.total.underPayment;
    // Both are needed, as the texts below quote the line and the price.
    if (!line || !price)
        return std::nullopt;
    const std::string bet = concat(column == 0 ? "Over " : "Under ", *line);
    // At -110, $110 wins $100; at 105, $100 wins $105.
    const std::string wager =
        *price < 0 ? concat("A bet of $", -*price, " will win $100") : concat("A bet of $100 will win $", *price);
    return BetInsight{upperCase(bet),
                      {.price = price, .hint = concat(bet, " ", game.unit())},
                      concat(wager, "\nif the total score is ", upperCase(bet), "\n", game.unit())};
}

} // namespace pikora
