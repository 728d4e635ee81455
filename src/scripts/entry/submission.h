// Sends an entry to the game server and tells the user when it was not taken.
#pragma once

#include "base/lifetime.h"
#include "model/contest.h"
#include "model/lineupSubmission.h"

namespace pikora {

class App;

/// The user may leave with the back key while the request is out. The entry then still counts, but nobody is led on.
struct LineupListeners {
    /// The attempt is over, however it went.
    Callback<> onFinished;
    /// Stores what the screen keeps of an accepted entry, and opens what follows it.
    Callback<const LineupReply&> onAccepted;
};

/// Enters the contest with these answers, or changes the entry that `betSlipID` names.
void postLineup(App& app, ContestPtr contest, StoredAnswers answers, LineupListeners listeners);

} // namespace pikora
