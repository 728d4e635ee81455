/*
 * Builds the score table of a contest and finds the user's place in it. breakdownRows picks the
 * scores, counts the entries of each and gives the prize to the best row that has some. Its order,
 * best score first, is what markRowOfRank and prizeCaption rely on. percentile and gaugeFrame need
 * no rows.
 */
#include "model/breakdown.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/format.h"

#include <cmath>
#include <set>

namespace pikora {
namespace {

constexpr int percentPerGaugeFrame = 7;

using Scores = std::set<std::int64_t, std::greater<>>;

Scores listedScores(const LiveContest& live, std::int64_t best, std::optional<std::int64_t> users) {
    Scores scores;
    // Scores 0 to best make best + 1 rows, so 199 is the highest best score for which all are
    // listed.
    if (best < maxBreakdownRows) {
        for (std::int64_t score = 0; score <= best; ++score)
            scores.insert(score);
        return scores;
    }
    for (const auto& [text, count] : live.countByPoints) {
        if (const std::int64_t score = parseInteger(text).value_or(0); count > 0 && score > 0 && score < best)
            scores.insert(score);
    }
    const std::initializer_list<std::int64_t> always = {best, std::clamp<std::int64_t>(users.value_or(0), 0, best), 0};
    // The set runs from high to low, so its last element is the lowest score. Trimming comes
    // before the three fixed scores go in, so that none of them is dropped; up to 197 others
    // remain.
    while (scores.size() + always.size() > maxBreakdownRows)
        scores.erase(std::prev(scores.end()));
    scores.insert(always);
    return scores;
}

/// The jackpot takes a perfect score; the guaranteed prize goes to the best there is.
Cents prizeFor(const Contest& contest, bool perfect) {
    const Cents jackpot = contest.topPayout().payoutAmount;
    return perfect && jackpot != 0 ? jackpot : firstOrEmpty(contest.rankedPayouts.payout).payoutAmount;
}

double shareOf(std::int64_t count, std::int64_t total) {
    return total > 0 ? std::clamp(static_cast<double>(count) / static_cast<double>(total), 0.0, 1.0) : 0;
}

} // namespace

Cents BreakdownRow::prizePerEntry() const {
    return prize && count > 0 ? std::llround(static_cast<double>(*prize) / static_cast<double>(count)) : 0;
}

std::vector<BreakdownRow> breakdownRows(const Contest& contest, const LiveContest& live, std::int64_t bestScore,
                                        std::optional<std::int64_t> usersScore) {
    std::vector<BreakdownRow> rows;
    for (const std::int64_t score : listedScores(live, std::max<std::int64_t>(bestScore, 0), usersScore)) {
        const std::int64_t count = live.entriesWithPoints(score);
        rows.push_back({.score = score,
                        .count = count,
                        .share = shareOf(count, live.totalEntries),
                        .isUsers = score == usersScore});
    }
    BreakdownRow* winners = findIf(rows, [](const BreakdownRow& row) { return row.count > 0; });
    if (winners && winners->score > 0)
        winners->prize = prizeFor(contest, winners->score == bestScore);
    return rows;
}

void markRowOfRank(std::span<BreakdownRow> rows, std::optional<int> rank) {
    std::int64_t rankOfRow = 1;
    for (BreakdownRow& row : rows) {
        // Tied entries share the rank of the first: with counts 2, 3 and 1 the rows start at ranks
        // 1, 3 and 6, so rank 3 marks the second row and rank 4 none.
        row.isUsers = row.count > 0 && rank == rankOfRow;
        rankOfRow += row.count;
    }
}

std::string prizeCaption(std::span<const BreakdownRow> rows) {
    const BreakdownRow* best = findIf(rows, [](const BreakdownRow& row) { return row.count > 0; });
    if (!best)
        return "";
    if (!best->prize)
        return "No qualified winners for this contest.";
    return concat(best->count, best->count == 1 ? " person wins a " : " people share a ", dollarText(*best->prize),
                  " prize");
}

std::optional<int> percentile(std::optional<int> rank, std::int64_t totalEntries) {
    // This also rules out a total of 0 before the division, which drops the fraction: rank 50 of
    // 200 gives 15100 / 200 = 75.
    if (!rank || *rank < 1 || *rank > totalEntries)
        return std::nullopt;
    return static_cast<int>(100 * (totalEntries - *rank + 1) / totalEntries);
}

int gaugeFrame(std::optional<int> percentile) {
    // A percentile of 50 gives frame 7 and 100 gives frame 14; without one the ring stays at frame
    // 1.
    return std::max(1, percentile.value_or(0) / percentPerGaugeFrame);
}

} // namespace pikora
