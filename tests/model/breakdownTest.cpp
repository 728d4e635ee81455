/*
 * Builds score breakdowns from contests with few or odd entry counts and checks the prizes, the
 * user's marked row and the bar lengths. Rows run from the highest score down to 0. Most checks
 * join the rows into one string, so a wrong, extra or misplaced row changes the text.
 */
#include "model/breakdown.h"

#include "base/text.h"
#include "model/format.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

Contest contestWith(Cents jackpot) {
    // Amounts are in cents: the ranked prize of 500'000 is $5,000, and the jackpot is paid for the
    // full score.
    return {.criteriaPayouts = {{.payoutAmount = jackpot}}, .rankedPayouts = {{{.payoutAmount = 500'000}}}};
}

TEST(Breakdown, TheBestRowWithEntriesSharesThePrize) {
    // With four full scores, $100,000 is split into $25,000 each. If nobody has 6, the three at 5
    // share the ranked $5,000. A jackpot of 0 leaves that ranked prize to the top score too, and a
    // score of 0 wins nothing.
    const std::tuple<Cents, TextMap<std::int64_t>, const char*> cases[] = {
        {10'000'000, {{"6", 4}, {"5", 9}}, "6: $25,000"},
        {10'000'000, {{"6", 0}, {"5", 3}, {"1", 9}}, "5: $1,666.67"},
        {0, {{"6", 2}}, "6: $2,500"},
        {10'000'000, {{"0", 50}}, ""},
        {10'000'000, {}, ""},
    };
    for (const auto& [jackpot, counts, expected] : cases) {
        const auto rows = breakdownRows(contestWith(jackpot), {.totalEntries = 50, .countByPoints = counts}, 6, 1);
        std::string prizes;
        for (const BreakdownRow& row : rows)
            prizes += row.prize ? concat(row.score, ": ", dollarText(row.prizePerEntry())) : "";
        EXPECT_EQ(prizes, expected);
        ASSERT_EQ(rows.size(), 7U);
        // Index 5 is score 1, the user's score passed above, because the rows count down from 6.
        EXPECT_TRUE(rows[5].isUsers);
    }
}

TEST(Breakdown, ARankMarksItsRowAndTheCaptionNamesTheWinners) {
    // Three entries at 5 hold rank 1, so the ten at 4 all hold rank 4. Rank 5 therefore belongs to
    // no row, and nothing is marked.
    const std::tuple<TextMap<std::int64_t>, int, const char*, const char*> cases[] = {
        {{{"5", 3}, {"4", 10}}, 4, "4", "3 people share a $5,000 prize"},
        {{{"5", 3}, {"4", 10}}, 5, "", "3 people share a $5,000 prize"},
        {{{"6", 1}, {"2", 9}}, 1, "6", "1 person wins a $100,000 prize"},
        {{{"4", 1200}}, 1, "4", "1200 people share a $5,000 prize"},
        {{{"0", 50}}, -1, "", "No qualified winners for this contest."},
        {{}, 1, "", ""},
    };
    for (const auto& [counts, rank, usersScore, caption] : cases) {
        auto rows = breakdownRows(contestWith(10'000'000), {.countByPoints = counts}, 6, {});
        markRowOfRank(rows, rank);
        std::string marked;
        for (const BreakdownRow& row : rows)
            marked += row.isUsers ? concat(row.score) : "";
        EXPECT_EQ(marked, usersScore);
        EXPECT_EQ(prizeCaption(rows), caption);
    }
}

TEST(Breakdown, AbsurdFiguresMakeFewRowsAndSaneBars) {
    LiveContest live{.totalEntries = 10, .countByPoints = {{"900", 99}, {"7", 5}, {"-3", 1}, {"many", 1}}};
    std::string listed;
    for (const BreakdownRow& row : breakdownRows({}, live, 2'000'000'000, 12))
        listed += concat(row.score, "=", row.share, " ");
    // Only the top score, the scores with entries, the user's 12 and 0 get a row. 99 entries out
    // of 10 are held to a share of 1, and the keys "-3" and "many" are dropped.
    EXPECT_EQ(listed, "2000000000=0 900=1 12=0 7=0.5 0=0 ");

    // A thousand more distinct scores would each earn a row, so the upper limit must take effect.
    for (int score = 1'000; score < 2'000; ++score)
        live.countByPoints[concat(score)] = 1;
    EXPECT_EQ(breakdownRows({}, live, 5'000, 12).size(), std::size_t{maxBreakdownRows});
    EXPECT_EQ(breakdownRows({}, live, -5, 0).size(), 1U);
    // Without any entries the share has to be 0 rather than a division by zero.
    live.totalEntries = 0;
    EXPECT_EQ(breakdownRows({}, live, 7, 0).front().share, 0);
}

TEST(Breakdown, PercentileAndGauge) {
    // The percentile counts the user's own place and rounds down: rank 51 of 200 gives 150 / 200 =
    // 75, and rank 2 of 3 gives 66. A missing, negative or too large rank, or an empty contest,
    // gives none, which the gauge shows as frame 1.
    const std::tuple<std::optional<int>, int, std::optional<int>, int> cases[] = {
        {1, 200, 100, 14}, {51, 200, 75, 10}, {200, 200, 0, 1}, {2, 3, 66, 9},
        {-1, 200, {}, 1},  {{}, 200, {}, 1},  {5, 0, {}, 1},    {300, 200, {}, 1},
    };
    for (const auto& [rank, total, percent, frame] : cases) {
        EXPECT_EQ(percentile(rank, total), percent) << rank.value_or(0) << " of " << total;
        EXPECT_EQ(gaugeFrame(percent), frame);
    }
}

} // namespace
} // namespace pikora
