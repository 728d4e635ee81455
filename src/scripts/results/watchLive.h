// The links from the results to a game's stream. Each is there only while the contest is live and has a stream.
#pragma once

#include "model/entry.h"
#include "ui/buttons.h"

namespace pikora {

class App;

/// Opens the contest's first stream; empty when there is none.
ui::Action watchContest(App& app, const Contest& contest);
/// Opens the stream of the game of the question at `index`; empty when there is none.
ui::Action watchGame(App& app, const Contest& contest, const EntrySlip& entry, int index);

} // namespace pikora
