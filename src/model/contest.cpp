/*
 * Decodes the server's contests into shared records, puts them in display order and answers
 * questions about them. A reply goes through decodeContestList(), which decodes its items one by
 * one with the helpers for payouts, statistics and labels, then sorts the result. Lookups by id
 * hand out shared pointers from such a list. The prize functions work on a decoded contest and
 * convert its cents to dollars.
 */
#include "model/contest.h"

#include "base/lists.h"
#include "model/sorting.h"

namespace pikora {
namespace {

int decodeCount(const Json& json) {
    // A count that cannot be read becomes 0, so callers cannot tell it from a real zero.
    return json.smallInteger().value_or(0);
}

ContestLabel decodeLabel(const Json& json) {
    using enum ContestLabel;
    return decodeEnum<ContestLabel>(json, {{"PRIVATE_CONTEST", PrivateContest},
                                           {"GIVEAWAY", Giveaway},
                                           {"HIDDEN_VOICE", HiddenVoice},
                                           {"KRGA", Krga},
                                           {"BRANNOCK", Brannock},
                                           {"NASCAR", Nascar},
                                           {"NFL_PICK_6_PROGRESSIVE", NflPick6Progressive},
                                           {"NCAAF_PICK_6_PROGRESSIVE", NcaafPick6Progressive},
                                           {"NFL_TNF_PROGRESSIVE", NflTnfProgressive}});
}

Payout decodePayout(const Json& json) {
    return {.payoutAmount = json["payoutAmount"].integer().value_or(0),
            .count = decodeCount(json["count"]),
            .progressive = json["progressive"].isTrue()};
}

LineupStats decodeLineupStats(const Json& json) {
    LineupStats stats{.totalEntries = decodeCount(json["totalEntries"])};
    // The counts stay unset unless the server sent a list, which keeps "no data" apart from an
    // empty list.
    if (const Json& counts = json["optionsCounts"]; counts.isArray())
        stats.optionsCounts = decodeList(counts, decodeCount);
    return stats;
}

TeamStanding decodeStanding(const Json& json) {
    // Wins, losses and ties stay optional, so an absent figure is not mistaken for 0.
    return {.wins = json["wins"].smallInteger(),
            .losses = json["losses"].smallInteger(),
            .ties = json["ties"].smallInteger(),
            .abbreviation = textOf(json["abbreviation"])};
}

ContestStats decodeStats(const Json& json) {
    // The outer map is keyed by league and the inner one by team id; standing() looks them up in
    // that order.
    ContestStats stats{
        .standings = decodeMap(json["standings"], [](const Json& league) { return decodeMap(league, decodeStanding); }),
        .oddsForSlate = decodeIfObject(json["oddsForSlate"], decodeSlateOdds)};
    // Just the keys are kept; the scores themselves are not stored here.
    for (const auto& [teamId, score] : json["scores"].members())
        stats.teamIds.push_back(teamId);
    return stats;
}

/// Not a consistent ordering once only some contests have a priority.
bool listedBefore(const ContestPtr& a, const ContestPtr& b) {
    // Take A with priority 1 and start 30, B with priority 2 and start 10, and C with no priority
    // and start 20. A precedes B by priority, B precedes C by time, and C precedes A by time: a
    // circle. std::sort requires a consistent ordering, so do not use this function with it.
    if (a->priority && b->priority && a->priority != b->priority)
        return a->priority < b->priority;
    // The id breaks ties, so contests that start together do not depend on the server's order.
    return a->startTime == b->startTime ? a->id < b->id : a->startTime < b->startTime;
}

} // namespace

const ContestQuestion& Contest::question(int index) const {
    // The result is a reference, either into this contest or to a shared empty question, so
    // callers need no null check but must keep the contest alive.
    return elementOrEmpty(questions, index);
}

const Payout& Contest::topPayout() const {
    return firstOrEmpty(criteriaPayouts);
}

const TeamStanding* Contest::standing(std::string_view teamId) const {
    // Null comes back when the contest has no statistics, its league has no standings, or the team
    // is not among them. Otherwise the pointer leads into this contest and is valid only as long
    // as the contest is.
    const auto* teams = stats ? valueAt(stats->standings, league) : nullptr;
    return teams ? valueAt(*teams, teamId) : nullptr;
}

ContestState decodeContestState(const Json& json) {
    using enum ContestState;
    return decodeEnum<ContestState>(json, {{"UNINITIALIZED", Uninitialized},
                                           {"OPEN", Open},
                                           {"LOCKED", Locked},
                                           {"ACTIVE", Active},
                                           {"PENDING_FINALIZATION", PendingFinalization},
                                           {"COMPLETE", Complete},
                                           {"PENDING_PAYOUT", PendingPayout},
                                           {"AUDIT_PENDING", AuditPending},
                                           {"AUDIT_SUCCESS", AuditSuccess},
                                           {"HISTORY", History}});
}

Contest decodeContest(const Json& json) {
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new field goes in the same place in both. `freeForm` feeds two flags: true sets freeForm,
    // false sets declaredStandard, and a missing value sets neither. An absent priority stays
    // unset, which listedBefore() relies on. The fields kept by the app are not read from the
    // reply and start at their defaults.
    return {.id = textOf(json["id"]),
            .displayName = textOf(json["displayName"]),
            .label = decodeLabel(json["label"]),
            .league = textOf(json["league"]),
            .sport = textOf(json["sport"]),
            .tile = textOf(json["tile"]),
            .state = decodeContestState(json["state"]),
            .startTime = json["startTime"].integer().value_or(0),
            .priority = json["priority"].number(),
            .isPublic = json["public"].isTrue(),
            .friendsOnly = json["friendsOnly"].isTrue(),
            .restricted = decodeList(json["restricted"], textOf),
            .freeForm = json["freeForm"].isTrue(),
            .declaredStandard = json["freeForm"].boolean() == false,
            .hybrid = json["hybrid"].isTrue(),
            .sweepstakes = json["sweepstakes"].isTrue(),
            .sweepstakesEntriesPerQuestion = decodeMap(json["sweepstakesEntriesPerQuestion"], decodeCount),
            .criteriaPayouts = decodeList(json["criteriaPayouts"], decodePayout),
            .rankedPayouts = {decodeList(json["rankedPayouts"]["payout"], decodePayout)},
            .customJackpot = json["customJackpot"].isTrue(),
            .entrySpins = decodeCount(json["entrySpins"]),
            .currentEntries = decodeCount(json["currentEntries"]),
            .freeBetContest = !json["freeBets"].items().empty(),
            .customAssets = json["customAssets"].isTrue(),
            .nonLegalXSellType = textOf(json["nonLegalXSellType"]),
            .xSellType = textOf(json["xSellType"]),
            .questions = decodeList(json["questions"], decodeContestQuestion),
            .lineupsStats = decodeList(json["lineupsStats"], decodeLineupStats),
            .stats = decodeIfObject(json["stats"], decodeStats),
            .oddsInfo = decodeIfObject(json["oddsInfo"], decodeContestOddsInfo),
            .campaigns = decodeList(json["campaigns"], decodeContestCampaign)};
}

std::optional<ContestList> decodeContestList(const Json& reply) {
    const Json& payload = reply["payload"];
    // Callers can tell a malformed reply from a valid one that lists no contests: the first gives
    // nothing, the second an empty list.
    if (!payload.isArray())
        return std::nullopt;
    ContestList contests;
    for (const Json& item : payload.items()) {
        // Without an id a contest could neither be entered nor found again.
        if (!textOf(item["id"]).empty())
            contests.push_back(std::make_shared<Contest>(decodeContest(item)));
    }
    // The comparison can run in a circle when priorities are mixed, hence safeSort() instead of a
    // standard sort.
    safeSort(contests, listedBefore);
    return contests;
}

ContestPtr findContest(std::span<const ContestPtr> contests, std::string_view id) {
    const auto* found = findIf(contests, [&](const ContestPtr& contest) { return contest->id == id; });
    // Copying the pointer shares ownership, so the contest survives even if the list it came from
    // is replaced.
    return found ? *found : nullptr;
}

ContestPtr findOpenContest(std::span<const ContestPtr> contests, std::string_view id) {
    const ContestPtr contest = findContest(contests, id);
    // A contest that exists but is in another state gives null too, so null here does not prove
    // that the id is unknown.
    return contest && contest->state == ContestState::Open ? contest : nullptr;
}

double totalPrizes(const Contest& contest) {
    // Summed as a double, which no amount or count can overflow.
    double cents = 0;
    // The amount is per winner, so it is multiplied by the number of winners: two prizes of 100000
    // cents and ten of 5000 make 250000 cents, or 2500 dollars.
    for (const Payout& tier : contest.criteriaPayouts)
        cents += static_cast<double>(tier.payoutAmount) * tier.count;
    return cents / 100;
}

ContestPrize contestPrize(const Contest& contest) {
    // A sweepstakes shows the sum of its criteria tiers. Its guaranteed prize stays 0, even if
    // ranked payouts exist.
    if (contest.sweepstakes)
        return {.prize = totalPrizes(contest)};
    const auto& ranked = contest.rankedPayouts.payout;
    // Without ranked payouts the empty payout's amount makes this 0.
    const double guaranteed = dollars(firstOrEmpty(ranked).payoutAmount);
    // With criteria payouts the top tier is the headline: a top tier of 100000 cents and a first
    // ranked payout of 5000 give a prize of 1000 dollars and 50 guaranteed.
    if (!contest.criteriaPayouts.empty())
        return {.prize = dollars(contest.topPayout().payoutAmount), .guaranteed = guaranteed};
    // Here the guaranteed amount doubles as the prize: 5000 cents ranked gives 50 for both. With
    // no payouts of either kind both are 0 and rankedOnly is false, so a contest without prizes is
    // not taken for one with a guaranteed prize.
    return {.prize = guaranteed, .guaranteed = guaranteed, .rankedOnly = !ranked.empty()};
}

} // namespace pikora
