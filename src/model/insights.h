// The three standard bets on one game, in the words of the odds insights. In each pair the left column comes first.
#pragma once

#include "model/contest.h"
#include "model/oddsBoard.h"
#include "model/sportEvent.h"

namespace pikora {

struct InsightsSide {
    Entity team;
    /// With the spread as the home team's line.
    TeamOdds odds;
};

struct InsightsGame {
    std::string league;
    std::array<InsightsSide, 2> sides;
    TotalOdds total;

    /// "points", or "runs" in baseball.
    std::string_view unit() const;
    /// Without its sign.
    std::optional<double> totalLine() const;
    /// Colleges are shown by their names, not by their logos.
    bool isCollege() const;
};

/// The game of the question with this number, counted from 1.
InsightsGame insightsGame(const Contest& contest, int questionNumber, const ContestOdds* odds);
InsightsGame insightsGame(const SportEvent& event);

struct BetInsight {
    /// "FAVORITE (-3.5)", a team's name, "OVER 47.5".
    std::string label;
    /// Its hint names the bet on the slip. Only a spread may lack its price.
    Bet bet;
    std::string explanation;
};

/// Each is nothing when the game lacks its numbers. `column` is 0 or 1; of the total, the over and the under.
std::optional<BetInsight> spreadInsight(const InsightsGame& game, int column);
std::optional<BetInsight> moneyLineInsight(const InsightsGame& game, int column);
std::optional<BetInsight> totalInsight(const InsightsGame& game, int column);

/// A side's place in the spread.
struct SpreadRole {
    /// "FAVORITE", "UNDERDOG" or "PICK 'EM".
    std::string name;
    /// "-3.5" or "+3.5"; empty for an even game.
    std::string line;
};

SpreadRole spreadRole(const TeamOdds& odds);

} // namespace pikora
