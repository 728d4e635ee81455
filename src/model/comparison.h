// How the user compares with friends and experts: who entered, in what order they stand, and how each pick did.
//
// Other players bring only their picks. What is right, and what it is worth, is read from the user's own entry.
// Question indices count from 0.
#pragma once

#include "model/liveContest.h"
#include "model/resultCards.h"

namespace pikora {

/// The friends who are not among those who entered, in their own order.
std::vector<Friend> friendsToRemind(std::span<const Friend> friends, std::span<const Friend> entered);

enum class RowOrder { Points, RightAnswers };

/// Best first. A row that is one of `friends` takes the display name and the picture that the user knows them by.
std::vector<LiveParticipant> comparedRows(std::vector<LiveParticipant> rows, std::span<const Friend> friends,
                                          RowOrder order);
/// The user's picks and flags in the form of another player's.
LiveParticipant asParticipant(const EntrySlip& entry);

struct Placing {
    Person person;
    std::int64_t points = 0;
    bool isUser = false;
};

/// The user among the friends, most points first: by the points of one contest, or by those of all time.
std::vector<Placing> contestPlacings(std::span<const LiveParticipant> friends, std::int64_t userPoints);
std::vector<Placing> allTimePlacings(std::span<const Friend> friends, std::int64_t userPoints);

/// One question of a contest, with the user's answer that says how it came out. It refers into both records.
class ComparedQuestion {
public:
    /// A free-form pick; it is neither right nor wrong while the question is not settled.
    struct Choice {
        std::string text;
        std::optional<bool> right;

        bool operator==(const Choice&) const = default;
    };

    ComparedQuestion(const Contest& contest, const EntrySlip& entry, int index);

    // Each gives nothing for a player without an answer, or with one that the question does not offer.

    std::optional<MarginPick> teamPick(const LiveParticipant& player) const;
    /// "Over", "Otters win by 4-6", "Otters, 21-40 yards", "TIE".
    std::optional<Choice> choice(const LiveParticipant& player) const;
    /// "Position 1-5".
    std::optional<Choice> position(const LiveParticipant& player) const;

    /// Written like a choice; nothing while the question is not settled, or has no answer to show.
    std::optional<std::string> correctAnswer() const;

private:
    std::optional<std::string> choiceText(std::optional<int> selection, std::optional<int> option) const;
    Choice judged(std::string text, const LiveParticipant& player) const;

    const QuestionPart& question_;
    const EntryAnswerPart& truth_;
    int index_;
};

} // namespace pikora
