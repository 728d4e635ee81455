// How a contest stands once it has locked: the spread of scores, and the picks of friends and experts.
#pragma once

#include "model/friends.h"

namespace pikora {

/// Another player's answer to one question. Indices count from 0 and come unchecked from the server.
struct PlayerPick {
    std::optional<int> selection;
    std::optional<int> rangeSelection;
    /// The one element of the answer's `options`.
    std::optional<int> option;
    std::optional<double> value;
    std::optional<bool> correct;
};

/// One pick for each element of a list of answers, taken from its first part.
std::vector<PlayerPick> decodePlayerPicks(const Json& answers);

struct LiveParticipant : Person {
    std::int64_t points = 0;
    /// Both in question order; either may be shorter than the contest. A question not settled has no flag.
    std::vector<std::optional<bool>> correct;
    std::vector<PlayerPick> answers;
};

/// Where the driver of one racing question is now.
struct QnaAnswer {
    std::optional<int> currentPosition;
    /// On the first question only; shown as it comes.
    std::optional<std::string> currentLap;
};

struct LiveContest {
    std::int64_t totalEntries = 0;
    /// From a score, written as text, to the number of entries that have it.
    TextMap<std::int64_t> countByPoints;
    /// Empty when nobody entered; absent when the server sent no such list.
    std::optional<std::vector<LiveParticipant>> friendsLeaderboard;
    std::optional<std::vector<LiveParticipant>> expertLeaderboard;
    /// In question order.
    std::vector<QnaAnswer> qnaAnswers;

    bool hasExperts() const { return expertLeaderboard && !expertLeaderboard->empty(); }
    std::int64_t entriesWithPoints(std::int64_t points) const;
};

LiveContest decodeLiveContest(const Json& json);

} // namespace pikora
