// The user's entries: the picks, the right answers as far as they are known, and what they won.
// Indices count from 0.
#pragma once

#include "model/contest.h"
#include "model/lineup.h"
#include "model/sportEvent.h"

namespace pikora {

/// A pick, with the progress of the game that it is about.
struct EntryAnswerPart : GameProgress {
    /// What correctOption() gives while the question is not settled, and when there is no answer to show.
    static constexpr int unsettled = -1;
    static constexpr int noAnswer = 100;

    /// One of `partType`.
    std::string type;
    std::optional<int> userSelection;
    /// Stands in for a missing `userSelection` on the results screen.
    std::optional<int> selection;
    std::optional<int> userRangeSelection;
    std::optional<std::vector<int>> userOptions;
    std::optional<double> value;

    std::optional<int> correctSelection;
    std::optional<int> correctRangeSelection;
    std::optional<std::vector<int>> correctOptions;
    /// Absent until the pick has been judged.
    std::optional<bool> correct;
    std::string correctValue;
    std::optional<int> correctSelectionPoints;
    std::optional<int> correctRangePoints;
    std::optional<int> correctOptionPoints;

    /// Live scores, by a selection's index as text or by a team's abbreviation in capitals.
    TextMap<std::string> statValues;
    /// The name of each pick, by its selection's index as text.
    TextMap<std::string> selectionsInfo;

    std::optional<int> userOption() const;
    std::optional<int> correctOption() const;
    bool isCorrect() const { return correct.value_or(false); }
    /// The score under this key of `statValues`, "0" when there is none.
    std::string statValue(std::string_view key) const;
};

struct EntryAnswer {
    std::vector<EntryAnswerPart> parts;

    /// An empty part when the answer has none.
    const EntryAnswerPart& firstPart() const;
};

struct RankInfo {
    static constexpr int unranked = -1;

    int rank = unranked;
    Cents cash = 0;
};

struct EntrySlip {
    std::string slipUrlId;
    std::optional<RankInfo> rankInfo;
    /// One per question.
    std::vector<EntryAnswer> answers;

    /// The answer at `index`, or an empty one.
    const EntryAnswer& answer(int index) const;
    /// The number of answers whose first part was judged right.
    int correctCount() const;
};

struct UserEntry {
    /// The contest's id.
    std::string contestUrl;
    ContestState contestState = ContestState::Unknown;
    std::vector<EntrySlip> entries;
    /// The contest's, in epoch milliseconds; absent when the contest is no longer listed.
    std::optional<std::int64_t> startTime;

    /// The only slip that counts, or null.
    const EntrySlip* firstSlip() const { return entries.empty() ? nullptr : &entries.front(); }
};

UserEntry decodeUserEntry(const Json& json);
/// The entries of a reply with the start times of their `contests`: newest first, those without a time last.
std::vector<UserEntry> decodeUserEntries(const Json& reply, std::span<const ContestPtr> contests);

/// The user's slip in a contest, or null; of several entries the last counts. The pointer leads into `entries`,
/// which the next poll replaces: copy the slip to keep it.
const EntrySlip* findUserEntry(std::span<const UserEntry> entries, std::string_view contestId);

/// The slip's picks as a pick screen edits them.
StoredAnswers entryToStoredAnswers(const EntrySlip& slip);

} // namespace pikora
