// What a pick screen's answer list starts as, and what a tap or a slider's position makes of it.
//
// Stored answers and links come from outside. A preset that does not fit its question leaves the question
// unanswered, so an answer list never holds a pick that the screen cannot show. Indices count from 0.
#pragma once

#include "model/contest.h"
#include "model/deepLinkAnswers.h"
#include "model/lineup.h"

namespace pikora {

bool isAnswered(const LineupAnswer& answer);
int answeredCount(const StoredAnswers& answers);

// Multiple choice.

/// The part that picks this option, or none yet.
LineupAnswerPart optionPick(std::optional<int> option);
/// One multiple-choice answer per question, with the picks of `edited`.
StoredAnswers optionAnswers(const Contest& contest, const StoredAnswers& edited);

// A team, or the tie, and then a margin.

inline constexpr int noTeam = -1;

bool offersTie(const QuestionPart& question);
LineupAnswerPart marginPick(int selection = noTeam, std::optional<int> cell = {});
/// The margin is kept from one team to the other, but a tie's is none that the user chose.
LineupAnswerPart withTeam(const LineupAnswerPart& pick, int team);
LineupAnswerPart tiePick();
/// The answers of the free-form screen: with the picks of `edited` or, when that is empty, those of the link.
StoredAnswers freeFormAnswers(const Contest& contest, const StoredAnswers& edited, const DeepLinkAnswers& link);

// A winner and a "win by" range.

struct WinBy {
    int selection = 0;
    int range = 0;

    bool operator==(const WinBy&) const = default;
};

/// A slider's positions count from its middle, 0, which is no pick; those to the left are negative.
std::optional<WinBy> winByAt(int position, bool naturalScroll);
int positionOf(std::optional<WinBy> pick, bool naturalScroll);

std::optional<WinBy> winByOf(const LineupAnswerPart& pick);
LineupAnswerPart withWinBy(LineupAnswerPart pick, std::optional<WinBy> winBy);
/// The answers of the standard screen: with the picks of the link or, when that is empty, those of `edited`.
StoredAnswers standardAnswers(const Contest& contest, const StoredAnswers& edited, const DeepLinkAnswers& link);

} // namespace pikora
