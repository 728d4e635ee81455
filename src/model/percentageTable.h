// Which share of the crowd picked each option of a question.
#pragma once

#include "model/contest.h"

namespace pikora {

/// Whole percentages, one per option.
using PercentageTable = std::vector<int>;

/// Rounds by largest remainder, so that the shares add up to 100; of equal remainders the earlier option gains
/// first. Without `stats`, or without entries, every share is 0.
PercentageTable buildPercentageTable(const QuestionPart& part, const LineupStats* stats);
/// The table of the contest's question at `index`, from 0.
PercentageTable buildPercentageTable(const Contest& contest, int index);

} // namespace pikora
