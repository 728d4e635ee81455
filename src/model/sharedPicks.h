// What is said and shown of the user's picks when they are recapped or shared.
#pragma once

#include "model/entry.h"

namespace pikora {

/// One pick of a standard contest.
struct PickSummary {
    /// The abbreviations of the two sides, in capitals.
    std::string firstSide;
    std::string secondSide;
    /// Absent when no team was picked.
    std::optional<Entity> picked;
    /// The "win by" band; empty when the answer has none.
    std::string margin;
};

/// One for each answer. A question without bands shows the answer's own value, which is taken from `slip` if the
/// server has listed the entry already.
std::vector<PickSummary> summarizePicks(const Contest& contest, const StoredAnswers& answers,
                                        const EntrySlip* slip = nullptr);

/// A share of the crowd that includes the user is never nothing: "0%" reads "<1%".
std::string agreementText(std::string percentText);

/// The question that a show contest is shared by: its sixth, or the last of a shorter contest.
std::string showQuestionText(const Contest& contest);

/// The name of the promotional picture on an entry's confirmation, between "images/" and ".png".
std::string_view confirmationArt(const Contest& contest);

/// The words that go with a share card of picks. `handle` has its at sign.
std::string picksShareText(ContestLabel label, std::string_view handle, std::string_view link);

} // namespace pikora
