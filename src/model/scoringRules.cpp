/*
 * Derives the layout, the points line and the question headers of the scoring explanation from a
 * contest's possible points. scoringRules() computes that total once and passes it to both
 * helpers, so the layout and the headers rest on the same number.
 */
#include "model/scoringRules.h"

#include "base/text.h"
#include "model/entryPoints.h"

#include <tuple>

namespace pikora {
namespace {

/// Six questions that are each worth a team and its bonus.
constexpr std::int64_t fullPoints = 30;
constexpr std::int64_t freeFormPoints = 6;

PrizeLayout layoutOf(const Contest& contest, std::int64_t points) {
    // Hybrid is tested first, so it wins over the race layout. Race in turn comes before the
    // free-form test, which would also accept a race below 30 points.
    if (contest.hybrid || (contest.freeForm && points == fullPoints))
        return PrizeLayout::Hybrid;
    if (contest.freeForm && contest.league == "NASCAR")
        return PrizeLayout::Race;
    return contest.freeForm && points < fullPoints ? PrizeLayout::FreeForm : PrizeLayout::Classic;
}

/// The one-point questions come first, and each takes four points off the full total.
std::pair<const char*, const char*> hybridHeaders(std::int64_t points) {
    // A total of 18 is 30 less three times four, so questions 1 to 3 are worth one point.
    switch (points) {
    case 14: return {"QUESTIONS: 1-4", "QUESTIONS: 5-6"};
    case 18: return {"QUESTIONS: 1-3", "QUESTIONS: 4-6"};
    case 22: return {"QUESTIONS: 1-2", "QUESTIONS: 3-6"};
    case 26: return {"QUESTION 1:", "QUESTIONS: 2-6"};
    case fullPoints: return {"", "QUESTIONS: 1-6"};
    default: return {"QUESTIONS: 1-5", "QUESTION 6"};
    }
}

} // namespace

ScoringRules scoringRules(const Contest& contest) {
    const std::int64_t points = possiblePoints(contest);
    // Contests that are not hybrid show a fixed total, 6 or 30, instead of the computed one.
    const std::int64_t usual = contest.freeForm && points < fullPoints ? freeFormPoints : fullPoints;
    ScoringRules rules{.layout = layoutOf(contest, points),
                       .pointsLine = concat(contest.hybrid ? points : usual, " Points Possible")};
    if (rules.layout == PrizeLayout::Hybrid)
        std::tie(rules.onePointHeader, rules.twoPartHeader) = hybridHeaders(points);
    return rules;
}

} // namespace pikora
