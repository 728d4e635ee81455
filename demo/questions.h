// Turns the rows of data/questions.json into questions.
#pragma once

#include "demo/contests.h"

namespace pikora::demo {

constexpr int sidePoints = 3;
constexpr int marginPoints = 2;
constexpr int choicePoints = 1;

Question matchupQuestion(const Game& game);

/// The questions of one of the file's sets, all about one game.
std::vector<Question> questionsFrom(const Json& rows, const Game& game);

} // namespace pikora::demo
