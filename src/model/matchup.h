// What the pick screens say about a contest's teams and games.
#pragma once

#include "model/contest.h"

namespace pikora {

/// Wins, losses and, only when there are any, ties: "10 - 6 - 2". What is missing counts as 0.
std::string recordText(const TeamStanding* standing, std::string_view separator);

/// The ids of the teams, at most two, that a free-form contest is about: away, then home.
std::vector<std::string> contestTeams(const Contest& contest);

/// Whether there are odds to show for the game of the question at `index`.
bool hasInsights(const Contest& contest, int index, const ContestOdds* odds);

/// The intro names the sport and the jackpot, so it suits only the contest that has both.
bool hasIntroSound(const Contest& contest);

} // namespace pikora
