/*
 * Turns each answer of an entry into a priced pick and multiplies the prices into one payout. The
 * number of teams that `pickedTeams` returns carries the outcome to `teaserPick`: none is no pick,
 * one is a winner, two are a tie. `teaserPayoutText` needs only the finished picks, so it can run
 * again after an `inParlay` flag changes.
 */
#include "model/parlayTeaser.h"

#include "base/lists.h"
#include "model/format.h"

#include <cmath>

namespace pikora {
namespace {

std::vector<Entity> pickedTeams(const ContestQuestion& question, const LineupAnswer& answer) {
    if (question.parts.size() < 2) {
        const auto selection = answer.firstPart().selection;
        const Entity* team = selection ? elementAt(question.firstPart().selections, std::min(*selection, 1)) : nullptr;
        return team ? std::vector{*team} : std::vector<Entity>();
    }
    // With two parts the winner follows from the two scores: 24 to 17 gives the first team, 20 to
    // 20 gives both. A missing team or score gives no pick.
    const auto& first = question.parts[0].entity;
    const auto& second = question.parts[1].entity;
    const auto firstScore = answer.firstPart().value;
    const auto secondScore = elementOrEmpty(answer.parts, 1).value;
    if (!first || !second || !firstScore || !secondScore)
        return {};
    if (*firstScore == *secondScore)
        return {*first, *second};
    return {*firstScore > *secondScore ? *first : *second};
}

TeaserPick teaserPick(std::vector<Entity> teams, std::string_view sport, const ParlayOdds& odds) {
    if (teams.empty())
        return {.label = "No pick"};
    const bool tie = teams.size() > 1;
    const Entity& team = teams.front();
    // A tie is priced under one shared key, a win under the team's own id.
    const double* listed = valueAt(odds, tie ? "DRAW" : team.athleteId);
    // A listed 0 counts as no price; as a factor it would wipe out the whole payout.
    const auto price = listed && *listed != 0 ? std::optional(*listed) : std::nullopt;
    // The label must be built before `teams` is moved below, because `team` refers into that
    // vector.
    std::string label = tie ? "TIE" : sport == "HOCKEY" ? team.locationOrName() : team.preferredNameOrName();
    return {std::move(teams), std::move(label), price, price.has_value()};
}

} // namespace

std::vector<TeaserPick> teaserPicks(const Contest& contest, const StoredAnswers& answers, const ParlayOdds& odds) {
    std::vector<TeaserPick> picks;
    picks.reserve(contest.questions.size());
    for (int index = 0; index < countOf(contest.questions); ++index)
        picks.push_back(
            teaserPick(pickedTeams(contest.question(index), elementOrEmpty(answers, index)), contest.sport, odds));
    return picks;
}

std::string teaserPayoutText(std::span<const TeaserPick> picks) {
    // Without this the rounding error of a product that is a whole amount could add a dollar.
    constexpr double tolerance = 1e-7;
    // The stake is the starting product: prices 2.5 and 1.8 give 10 * 2.5 * 1.8 = 45, and with
    // nothing in the parlay it stays 10.
    double payout = 10;
    for (const TeaserPick& pick : picks) {
        if (pick.inParlay)
            payout *= pick.price.value_or(1);
    }
    return "$" + comma_value(std::ceil(payout - tolerance));
}

} // namespace pikora
