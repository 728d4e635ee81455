/*
 * Prepares the sportsbook's prices for display: a two-row table for one game, a short list of
 * outright favorites, and the legs of a parlay. Markets state the spread from the home club's
 * view, so each path passes the club's venue along and turns the sign for the away club. Pairs of
 * clubs or bets run away first, then home, and a leg's picked index relies on that order. Missing
 * prices are either shown as such or replaced by an even game, depending on the screen.
 */
#include "model/oddsBoard.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/betting.h"

#include <cmath>

namespace pikora {
namespace {

enum class Venue { Away, Home };

/// A market's line is the home club's.
std::optional<double> spreadLine(const OddsMarket& market, Venue venue) {
    const auto line = parseNumber(market.subType);
    return line && venue == Venue::Away ? -*line : line;
}

// Needs both line and price. At -3.5 the club has to win by more than 3.5 points; the sign picks
// the wording, and the hint shows the size without it.
Bet spreadBet(const Club& club, std::optional<double> line, std::optional<double> price) {
    if (!line || !price)
        return {.line = "N/A"};
    const double points = std::abs(*line);
    return {signedText(line), price,
            concat(club.name, *line < 0 ? " needs to win by more than " : " needs to lose by less than ", points,
                   points == 1 ? " point" : " points", " to cover the spread")};
}

Bet totalBet(TotalSide side, std::optional<double> line, std::optional<double> price) {
    if (!line || !price)
        return {.line = "N/A"};
    const bool over = side == TotalSide::Over;
    return {concat(over ? "O " : "U ", *line), price,
            concat("Total Score has to be ", over ? "over " : "under ", *line, " points to win the bet")};
}

GameOddsRow gameOddsRow(const Club& club, Venue venue, std::span<const OddsMarket> markets) {
    // The two sides of the total are split over the rows: over in the away club's, under in the
    // home club's.
    const TotalSide side = venue == Venue::Away ? TotalSide::Over : TotalSide::Under;
    std::optional<double> spread, spreadPrice, moneyLine, total, totalPrice;
    for (const OddsMarket& market : markets) {
        // A market without a team id concerns both clubs, so it passes the filter for either row.
        if (!market.pkoTeamId.empty() && market.pkoTeamId != club.id)
            continue;
        if (market.type == OddsType::Spread) {
            spread = spreadLine(market, venue);
            spreadPrice = market.americanOdds;
        } else if (market.type == OddsType::MoneyLine) {
            moneyLine = market.americanOdds;
        } else if (market.type == OddsType::Total) {
            // The line is taken from either side's market, as both share it, but the price just
            // from the market of this row's side.
            total = parseNumber(market.subType);
            if (totalSide(market.name) == side)
                totalPrice = market.americanOdds;
        }
    }
    return {club,
            {spreadBet(club, spread, spreadPrice),
             Bet{.price = moneyLine, .hint = club.name + " needs to win to win the bet"},
             totalBet(side, total, totalPrice)}};
}

/// What the event leaves out is taken from the question's own side.
Club legClub(const ContestQuestion& question, Venue venue) {
    const QuestionEvent& event = question.event;
    const bool home = venue == Venue::Home;
    Club club = home ? Club{event.homeTeamProviderId, event.homeTeam} : Club{event.awayTeamProviderId, event.awayTeam};
    // Without an id from the event, the side is found by its home flag; with one, the ids have to
    // match.
    const Entity* side = findIf(question.firstPart().selections, [&](const Entity& entity) {
        return club.id.empty() ? entity.homeTeam == home : entity.athleteId == club.id;
    });
    if (!side)
        return club;
    // The event's name goes first, and the selection's name fills in when that is empty. If the
    // event had an id, the match above makes this the same one.
    return {side->athleteId, club.name.empty() ? side->preferredNameOrName() : club.name};
}

std::string spreadLabel(double line) {
    return line == 0 ? "PICK 'EM" : concat(line > 0 ? "UNDERDOG (" : "FAVORITE (", signedText(line), ")");
}

Bet legBet(std::span<const OddsMarket> markets, OddsType type, const Club& club, Venue venue) {
    // Stands in when the book has no such market for the club. Its line is empty, so the spread
    // falls to 0 and reads "PICK 'EM" at a price of -110. Being static, it outlives the reference
    // taken to it below.
    static const OddsMarket evenGame{.americanOdds = -110};
    const OddsMarket* listed =
        findIf(markets, [&](const OddsMarket& market) { return market.type == type && market.pkoTeamId == club.id; });
    const OddsMarket& market = listed ? *listed : evenGame;
    return {.line = type == OddsType::Spread ? spreadLabel(spreadLine(market, venue).value_or(0)) : "",
            .price = market.americanOdds};
}

ParlayLeg parlayLeg(const ContestQuestion& question, std::span<const OddsMarket> markets, const LineupAnswer& answer) {
    const Club away = legClub(question, Venue::Away);
    const Club home = legClub(question, Venue::Home);
    const auto bets = [&](OddsType type) {
        return std::array{legBet(markets, type, away, Venue::Away), legBet(markets, type, home, Venue::Home)};
    };
    ParlayLeg leg{question.event.startTime, {away, home}, bets(OddsType::MoneyLine), bets(OddsType::Spread)};
    // No pick, or a pick without an id, leaves the leg's picked side untouched.
    const Entity* picked = elementAt(question.firstPart().selections, answer.firstPart().selection);
    if (picked && !picked->athleteId.empty())
        leg.picked = picked->athleteId == away.id ? 0 : 1;
    return leg;
}

} // namespace

bool showsClubLogos(std::string_view league) {
    return league != "NFL" && league != "OTHER";
}

// Searches from the back, so the last question about the game wins: if questions 0 and 1 share it,
// the result is 1. Index 0 is also the answer for an unknown game and for a contest without
// questions, where the search starts at -1.
int questionIndexOfGame(const Contest& contest, std::string_view gameId) {
    int index = countOf(contest.questions) - 1;
    while (index > 0 && contest.question(index).event.providerId != gameId)
        --index;
    return std::max(index, 0);
}

std::array<GameOddsRow, 2> gameOddsRows(const QuestionEvent& event, std::span<const OddsMarket> markets) {
    Club away{event.awayTeamProviderId, event.awayTeam};
    Club home{event.homeTeamProviderId, event.homeTeam};
    // One missing id is enough to replace both clubs. They then come from the first two markets,
    // the home club's being the first; a missing market leaves an empty club.
    if (away.id.empty() || home.id.empty()) {
        away = {elementOrEmpty(markets, 1).pkoTeamId, elementOrEmpty(markets, 1).abbr};
        home = {firstOrEmpty(markets).pkoTeamId, firstOrEmpty(markets).abbr};
    }
    return {gameOddsRow(away, Venue::Away, markets), gameOddsRow(home, Venue::Home, markets)};
}

// A lower number comes first, so -150 goes before 200. A missing price compares as neither less
// nor greater than any other, which is no valid order for sorting, so callers have to remove such
// prices first.
bool compareOddsValues(const OutrightPrice& a, const OutrightPrice& b) {
    return a.americanOdds && b.americanOdds && *a.americanOdds < *b.americanOdds;
}

OutrightBoard outrightBoard(std::span<const OutrightPrice> prices) {
    constexpr std::size_t mostRows = 5;
    OutrightBoard board{.favorites = {prices.begin(), prices.end()}};
    // Has to precede the sort, which needs a price in every row, and the cut, so that unpriced
    // rows take up none of the five places.
    std::erase_if(board.favorites, [](const OutrightPrice& price) { return !price.americanOdds; });
    // Stable, so equal prices stay in the order in which they were given.
    std::ranges::stable_sort(board.favorites, compareOddsValues);
    board.favorites.resize(std::min(mostRows, board.favorites.size()));
    for (const OutrightPrice& price : board.favorites) {
        // The last title among the rows kept is the one shown.
        if (!price.market.empty())
            board.title = price.market;
    }
    return board;
}

std::vector<ParlayLeg> parlayLegs(const Contest& contest, const OddsBook& book, const StoredAnswers& answers) {
    std::vector<ParlayLeg> legs;
    for (int index = 0; index < countOf(contest.questions); ++index) {
        const ContestQuestion& question = contest.question(index);
        // A question whose game the book lacks gets no leg. The answer is found by the question's
        // index, not the leg's: with games 0 and 2 in the book, the second leg uses answer 2.
        if (const auto* markets = valueAt(book.events, question.event.providerId))
            legs.push_back(parlayLeg(question, *markets, elementOrEmpty(answers, index)));
    }
    return legs;
}

} // namespace pikora
