// A question answered in two steps: a team, then a cell of the margin grid. Some also offer a tie, in one step.
#pragma once

#include "engine/display.h"
#include "model/contest.h"
#include "model/lineup.h"
#include "scripts/entry/pageArea.h"

namespace pikora {

class App;

struct MarginPageOptions {
    LineupAnswerPart pick;
    /// Of the grid of margins.
    Overflow overflow = Overflow::Scrolls;
    /// Hears a change of team, which by itself is no pick yet.
    std::function<void(const LineupAnswerPart&)> onTeam;
    /// Hears a tap on a cell or on the tie.
    std::function<void(const LineupAnswerPart&)> onPick;
};

void marginPage(App& app, const Group& parent, Rect area, const Contest& contest, const QuestionPart& question,
                MarginPageOptions options);

} // namespace pikora
