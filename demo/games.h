// The sporting calendar. A game's whole course follows from its id, so its score at any moment is a pure function.
#pragma once

#include "demo/data.h"

#include <array>
#include <vector>

namespace pikora::demo {

/// The order of a game's sides in scores and in a question's selections.
enum Side { Home, Away, Tie };

/// A game between two teams, or a race or show, which has none.
struct Game {
    struct Play {
        double progress = 0;
        Side side = Home;
        int points = 0;
    };

    std::string id;
    std::string slate;
    std::string league;
    std::string sport;
    Minute start = 0;
    Minute end = 0;
    /// Entity records: the home team and the away team.
    std::vector<Json> teams;
    int periods = 0;
    int periodMinutes = 0;
    std::string totalLine;
    std::vector<Play> plays;

    /// From 0 until the start to 1 from the end.
    double progress(Minute now) const;
    std::array<int, 2> score(Minute now) const;
    std::string status(Minute now) const;
    /// The period and game clock fields; none unless the game is under way.
    Json clock(Minute now) const;
    std::string teamId(Side side) const { return teams.at(side).at("athleteId"); }
};

std::vector<Game> loadGames();

/// One of a game's betting lines. A spread is the home team's, whichever side the price is for.
struct Line {
    std::string type;
    std::string line;
    int price = 0;
    std::string name;
    /// Empty for a total.
    std::string teamId;
    std::string abbr;
};

std::vector<Line> linesOf(const Game& game);

} // namespace pikora::demo
