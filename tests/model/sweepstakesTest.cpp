/*
 * Works out which sweepstakes of a user are finished and how many tokens each earned. An entry
 * finds its contest by id; the contest supplies the rate and the prizes, the entry its state and
 * its right answers.
 */
#include "model/sweepstakes.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

UserEntry entryIn(std::string contestId, ContestState state, std::size_t correctAnswers) {
    EntryAnswerPart right;
    right.correct = true;
    EntrySlip slip{.answers = std::vector(correctAnswers, EntryAnswer{{right}})};
    // The added answer has no parts, so counting right answers must cope with an empty one and not
    // count it.
    slip.answers.emplace_back();
    return {.contestUrl = std::move(contestId), .contestState = state, .entries = {slip}};
}

TEST(Sweepstakes, OnlyFinishedOnesCountAndEarnTokensAtTheContestsRate) {
    // The prizes add up as 2 x 50000 + 10 x 1000 = 110000, which is reported as 1100.
    const ContestList contests{std::make_shared<Contest>(Contest{.id = "sweeps",
                                                                 .sweepstakes = true,
                                                                 .sweepstakesEntriesPerQuestion = {{"3", 5}, {"1", -4}},
                                                                 .criteriaPayouts = {{50000, 2}, {1000, 10}}}),
                               std::make_shared<Contest>(Contest{.id = "plain"})};
    using enum ContestState;
    const std::vector entries{entryIn("sweeps", Active, 6),
                              entryIn("plain", History, 6),
                              entryIn("gone", History, 6),
                              entryIn("sweeps", PendingFinalization, 3),
                              entryIn("sweeps", Complete, 2),
                              entryIn("sweeps", History, 1),
                              UserEntry{.contestUrl = "sweeps", .contestState = History}};

    std::vector<int> tokens;
    for (const FinishedSweepstakes& finished : finishedSweepstakes(entries, contests)) {
        tokens.push_back(finished.tokens);
        EXPECT_EQ(finished.totalPrizes, 1100);
    }
    // Three right answers earn the listed 5. Two are not in the table and earn 2. One is listed at
    // -4, which is raised to 0, and the entry without a slip earns 0. The active, plain and
    // unknown contests leave no item at all.
    EXPECT_EQ(tokens, (std::vector{5, 2, 0, 0}));
}

} // namespace
} // namespace pikora
