// The show's contestants as pictures to pick from: in a grid, or two of them face to face.
#pragma once

#include "engine/display.h"
#include "model/showLayout.h"

namespace pikora {

struct ContestantChoice {
    /// Options count from 0.
    std::optional<int> picked;
    /// Hears every tap on a contestant, the picked one too.
    std::function<void(int option)> onPick;
};

/// The picture named after the option's contestant and `ending`. One that this version of the app has no picture of
/// gets a plate with the option's text.
Group contestantPicture(const Group& parent, Rect frame, const QuestionOption& option, std::string_view ending);

/// For the Panel and Singers layouts. The grid scrolls in `area` when its pictures would get too small.
void contestantGrid(const Group& parent, Rect area, const QuestionPart& question, ContestantChoice choice);
/// The first two options, with a versus mark between them.
void headToHead(const Group& parent, Rect area, const QuestionPart& question, ContestantChoice choice);

} // namespace pikora
