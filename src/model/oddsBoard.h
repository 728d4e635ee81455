// The bets that are offered after an entry: on a single game, on an outright market, and as a parlay.
#pragma once

#include "model/contest.h"
#include "model/lineup.h"

#include <array>

namespace pikora {

/// What one price button stands for.
struct Bet {
    /// Stands above the price: "+3.5", "O 47.5", "FAVORITE (-7)". Empty for a bet without a line.
    std::string line;
    /// A bet without a price cannot be selected.
    std::optional<double> price;
    /// What must happen for it to win.
    std::string hint;

    bool operator==(const Bet&) const = default;
};

struct Club {
    std::string id;
    std::string name;

    bool operator==(const Club&) const = default;
};

/// Whether the odds screens may show the clubs' own logos in this league.
bool showsClubLogos(std::string_view league);

struct GameOddsRow {
    Club club;
    /// The spread, the money line and the club's side of the total.
    std::array<Bet, 3> bets;
};

/// The index of the last question about this game, or 0.
int questionIndexOfGame(const Contest& contest, std::string_view gameId);
/// The away club's row, which has the over, and then the home club's.
std::array<GameOddsRow, 2> gameOddsRows(const QuestionEvent& event, std::span<const OddsMarket> markets);

/// Whether `a` is the shorter price.
bool compareOddsValues(const OutrightPrice& a, const OutrightPrice& b);

struct OutrightBoard {
    std::string title;
    /// At most five, shortest price first. Each has its `americanOdds`.
    std::vector<OutrightPrice> favorites;
};

OutrightBoard outrightBoard(std::span<const OutrightPrice> prices);

/// One game of a parlay. In each pair the away club comes first.
struct ParlayLeg {
    /// Epoch milliseconds.
    std::int64_t startTime = 0;
    std::array<Club, 2> clubs;
    std::array<Bet, 2> moneyLines;
    std::array<Bet, 2> spreads;
    /// The index of the club that the user picked in the contest.
    std::optional<int> picked;
};

/// A leg for each question whose game the book holds, in question order.
std::vector<ParlayLeg> parlayLegs(const Contest& contest, const OddsBook& book, const StoredAnswers& answers);

} // namespace pikora
