// What stands above the cards of the results.
#pragma once

#include "engine/display.h"
#include "model/entry.h"

namespace pikora {

class App;

/// Names the contest on the navy ground: by its game, its own art or its league.
void contestHeader(App& app, const Group& parent, Rect frame, const Contest& contest);

inline constexpr float scoreboardHeight = 116;

/// The teams, the score and the clock of a single game, as they are now. A tap opens its stream, if it has one.
void scoreboard(App& app, const Group& parent, Rect frame, const Contest& contest, const EntrySlip& entry);

} // namespace pikora
