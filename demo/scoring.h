// Right answers, points, ranks and prizes.
#pragma once

#include "demo/contests.h"

#include <map>
#include <optional>

namespace pikora::demo {

/// An answer to one question, or its right answer.
struct Pick {
    /// A Side; -1 for a question without sides.
    int side = -1;
    /// The index of the range or option.
    int choice = 0;

    bool operator==(const Pick&) const = default;
};

using Picks = std::vector<Pick>;

/// Nothing while it is not known. One that follows the score is known from the start of its game, and may change.
std::optional<Pick> rightAnswer(const Question& question, Minute now);

/// A driver's place in the race, which drifts toward the place at the finish.
int racePosition(const Question& question, Minute now);

/// Only the whole answer is right: a right side with a wrong margin earns points, but no check.
bool isRight(const Question& question, Pick pick, Minute now);

int pointsFor(const Question& question, Pick pick, Minute now);
int pointsFor(const Contest& contest, const Picks& picks, Minute now);

/// The picks of someone who is right about some of the questions, as the dice fall for `person`.
Picks inventedPicks(const Contest& contest, const std::string& person);

/// From a score to the number of entries that have it.
using Standings = std::map<int, int>;

/// The scores of the contest's crowd, which picks at random.
Standings crowdStandings(const Contest& contest, Minute now);

int rankOf(int points, const Standings& standings);

struct Prize {
    std::int64_t cashCents = 0;
    std::int64_t freeBetCents = 0;
};

/// What an entry of this rank has won once the contest is over.
Prize prizeFor(const Contest& contest, const Picks& picks, int rank);

} // namespace pikora::demo
