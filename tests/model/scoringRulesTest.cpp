/*
 * Derives the layout and wording of the scoring rules from a contest's flags, its league and the
 * points of its first question. The cases form a table, and the loop gives each contest its one
 * question just before the check.
 */
#include "model/scoringRules.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(ScoringRules, FollowTheFlagsTheLeagueAndThePointsPossible) {
    using enum PrizeLayout;
    struct Case {
        Contest contest;
        int points;
        ScoringRules rules;
    };
    const Contest freeForm{.freeForm = true};
    const Contest race{.league = "NASCAR", .freeForm = true};
    const Contest hybrid{.hybrid = true};
    // Exactly 30 points turns a race into the hybrid layout, while 6 and 40 keep it a race.
    for (auto [contest, points, rules] : std::vector<Case>{
             {{}, 26, {Classic, "30 Points Possible"}},
             {freeForm, 5, {FreeForm, "6 Points Possible"}},
             {freeForm, 40, {Classic, "30 Points Possible"}},
             {race, 6, {Race, "6 Points Possible"}},
             {race, 40, {Race, "30 Points Possible"}},
             {race, 30, {Hybrid, "30 Points Possible", "", "QUESTIONS: 1-6"}},
             {hybrid, 26, {Hybrid, "26 Points Possible", "QUESTION 1:", "QUESTIONS: 2-6"}},
             {hybrid, 10, {Hybrid, "10 Points Possible", "QUESTIONS: 1-5", "QUESTION 6"}},
         }) {
        // The 7 points of the second part must not be added: a first part worth 10 in a hybrid
        // contest reads as 10, not 17.
        contest.questions = {{.parts = {{.correctOptionPoints = points}, {.correctOptionPoints = 7}}}};
        EXPECT_EQ(scoringRules(contest), rules) << contest.league << " " << points;
    }
}

} // namespace
} // namespace pikora
