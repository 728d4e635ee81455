// The page layouts of the television show's contest, and where a grid puts each contestant.
#pragma once

#include "model/contest.h"
#include "model/lineup.h"

namespace pikora {

enum class ShowLayout { OptionList, Panel, HeadToHead, Singers, SingleImage };

ShowLayout showLayout(const QuestionPart& part);

/// One answer per question, with those picks of `edited` that its page offers.
StoredAnswers showAnswers(const Contest& contest, const StoredAnswers& edited);

/// Rows from the top, each holding option indices, from 0, from left to right.
using GridRows = std::vector<std::vector<int>>;

/// A place of the grid that stays empty.
inline constexpr int vacantPlace = -1;

/// The places of a Panel or Singers page. More options than the show has a grid for stand in plain order.
GridRows showGridRows(ShowLayout layout, int optionCount);

/// The share of players that the confirmation names for this option of the last question. It is that of the sixth
/// question's singers or, failing that, of the first question's single picture; with neither, the last question's own.
int confirmationPercentage(const Contest& contest, int option);

} // namespace pikora
