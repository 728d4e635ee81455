#include "model/percentageTable.h"

#include "base/lists.h"

#include <cmath>

namespace pikora {
namespace {

constexpr int whole = 100;
/// Counts may run ahead of the total. This bound only keeps absurd ones within an int.
constexpr double maxShare = 1'000'000;

/// Each pass serves all options that tie for the largest remainder. Once every remainder is used they all tie at 0.
void handOut(std::int64_t points, PercentageTable& table, std::vector<double> remainders) {
    while (points > 0) {
        const double largest = std::ranges::max(remainders);
        for (std::size_t option = 0; option < table.size() && points > 0; ++option) {
            if (remainders[option] == largest) {
                ++table[option];
                remainders[option] = 0;
                --points;
            }
        }
    }
}

} // namespace

PercentageTable buildPercentageTable(const QuestionPart& part, const LineupStats* stats) {
    PercentageTable table(part.options.size());
    if (table.empty() || !stats || !stats->optionsCounts || stats->totalEntries <= 0)
        return table;

    std::vector<double> remainders;
    std::int64_t pointsLeft = whole;
    for (std::size_t option = 0; option < table.size(); ++option) {
        const double count = elementOrEmpty(*stats->optionsCounts, option);
        const double share = std::clamp(count / stats->totalEntries * whole, 0.0, maxShare);
        table[option] = static_cast<int>(share);
        remainders.push_back(std::fmod(share, 1));
        pointsLeft -= table[option];
    }
    handOut(pointsLeft, table, std::move(remainders));
    return table;
}

PercentageTable buildPercentageTable(const Contest& contest, int index) {
    return buildPercentageTable(contest.question(index).firstPart(), elementAt(contest.lineupsStats, index));
}

} // namespace pikora
