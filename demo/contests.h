// The contests and their questions, as data/contests.json and data/questions.json describe them.
#pragma once

#include "demo/games.h"

namespace pikora::demo {

struct Question {
    enum class Kind {
        /// A winner and a range of the margin.
        Matchup,
        /// A winner or a tie, and a margin out of a list of options.
        Margin,
        /// One of a list of options.
        Choice,
    };

    Kind kind = Kind::Choice;
    /// Seeds the dice of everything about this question.
    std::string key;
    const Game* game = nullptr;
    /// The question's only part, as it is sent.
    Json part;
    /// The lower bound of each margin, or of each band of finishing places.
    std::vector<int> bands;
    /// The answer follows the game's score; any other is drawn by the dice.
    bool followsScore = false;
    /// How far the game must have gone for a drawn answer to be known.
    double settlesAt = 1;
    /// The ranges or options that can be picked are those from `firstChoice` up to, but not including, `endChoice`.
    int firstChoice = 0;
    int endChoice = 0;

    bool hasSides() const { return kind != Kind::Choice; }
    bool isAboutDriver() const { return kind == Kind::Choice && !bands.empty(); }
};

struct Contest {
    std::string id;
    Minute lock = 0;
    Minute end = 0;
    std::vector<const Game*> games;
    std::vector<Question> questions;
    /// How many people have entered besides the users that the server knows.
    int crowd = 0;
    int jackpotDollars = 0;
    int growthDollarsPerMinute = 0;
    int guaranteedDollars = 0;
    int centsPerPoint = 0;
    /// The `demo` user has an entry from the start.
    bool demoEntered = false;
    /// The fields of the contest's record that never change.
    Json record;

    std::string state(Minute now) const;
    std::int64_t jackpotCents(Minute now) const;
};

/// The contests point into `games`, which must outlive them.
std::vector<Contest> loadContests(const std::vector<Game>& games);

} // namespace pikora::demo
