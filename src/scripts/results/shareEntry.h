// Shares the user's picks from the results of an open contest.
#pragma once

#include "model/entry.h"

namespace pikora {

class App;

/// Draws the card of the contest's kind and hands it to the share sheet once it has been saved.
void shareEntry(App& app, const Contest& contest, const EntrySlip& entry);

} // namespace pikora
