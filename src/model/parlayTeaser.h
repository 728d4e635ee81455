// The user's picks as one parlay, at the decimal prices that came back with their entry.
#pragma once

#include "model/contest.h"
#include "model/lineup.h"

namespace pikora {

struct TeaserPick {
    /// The picked team, or both for a tie; none for a question without an answer.
    std::vector<Entity> teams;
    std::string label;
    /// A pick without a price stays out of the parlay.
    std::optional<double> price;
    bool inParlay = false;
};

/// One for each question. Every priced pick starts in the parlay.
std::vector<TeaserPick> teaserPicks(const Contest& contest, const StoredAnswers& answers, const ParlayOdds& odds);

/// What $10 on the picks in the parlay would pay, rounded up to a whole dollar: "$2,442".
std::string teaserPayoutText(std::span<const TeaserPick> picks);

} // namespace pikora
