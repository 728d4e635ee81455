// The points, the rank and the tokens of an entry, as the screens show them.
//
// The screens do not all count points alike, so each names its rule. Only the first part of an answer counts, and a
// point value that the server left out is 0.
#pragma once

#include "model/entry.h"

namespace pikora {

/// Two absent values match: an answer without sides or ranges has nothing there to get wrong.
bool selectionMatches(const EntryAnswerPart& part);
bool rangeMatches(const EntryAnswerPart& part);
/// An absent option matches nothing.
bool optionMatches(const EntryAnswerPart& part);

enum class PointsRule {
    /// By the type of each question: the points breakdown and the comparison with friends.
    Reference,
    /// By the kind of contest, hybrid before free-form before classic: the results screen.
    Results,
    /// By the point values that each answer carries: My Entries.
    EntriesList,
};

struct EntryPoints {
    std::int64_t earned = 0;
    std::int64_t possible = 0;

    bool operator==(const EntryPoints&) const = default;
};

EntryPoints entryPoints(const EntrySlip& entry, const Contest& contest, PointsRule rule = PointsRule::Reference);
/// What a perfect entry would earn, known before there is any entry.
std::int64_t possiblePoints(const Contest& contest);

/// Screens draw the suffix smaller, right after the figure.
struct RankText {
    std::string figure;
    std::string suffix;

    bool operator==(const RankText&) const = default;
};

enum class LetterCase { Upper, Lower };

std::optional<int> rankOf(const EntrySlip& entry);

/// "-" without a rank, "21" and "ST", then "12.9K" and "2.4M", never rounded up. The case is that of the K and the M.
RankText rankToText(std::optional<int> rank, LetterCase letterCase);
/// My Entries has room for more digits: "9,876" and "TH", and only above 10,000 "12.3" and "K". Below 1: "-".
RankText entriesListRankText(int rank);
/// "999", then "2k"; "-" for the rank 0 of a user who has none.
std::string leaderboardRankText(std::int64_t rank);

/// The contest's tokens for the entry's number of right answers; one for each where the contest names none. The results
/// and the sweepstakes hub both count them so.
int sweepstakesTokens(const EntrySlip& entry, const Contest& contest);

} // namespace pikora
