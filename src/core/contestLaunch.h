// The way from a contest's tile to its results, its pick screen, or the overlay that stands before the picks.
#pragma once

#include "base/eventLoop.h"
#include "core/screenId.h"
#include "model/contestTile.h"

namespace pikora {

class App;

/// How much of a contest decides on its pick screen.
enum class PickRouting {
    /// Its label, its tile's type and its league.
    Full,
    /// The same without the spring league's label: My Entries.
    WithoutKrga,
    /// plainLineupScreen().
    Plain,
};

ScreenId<> getLineupScreen(const ContestTile& tile, PickRouting routing = PickRouting::Full);
/// The free-form screen for a free-form or a racing contest, else the standard one. The private-contest gate and
/// the free-bet intro go on by this rule.
ScreenId<> plainLineupScreen(const Contest& contest);
/// The overlay that shows the contest's prizes.
ScreenId<> prizeOverlayOf(const Contest& contest);

enum class LaunchTarget { Results, Picks };

struct LaunchOptions {
    PickRouting routing = PickRouting::Full;
    /// Whether a friends-only or a free-bet contest meets its overlay in place of the pick screen.
    bool gated = true;
    /// The time that the caller's own exit takes before the pick screen comes in.
    Duration pickDelay = 650ms;
    /// Called just before another scene is asked for; never for an overlay, which leaves the caller in place.
    std::function<void(LaunchTarget)> onLeave;
};

/// Makes the tile's contest the current one and opens it. Does nothing for an inactive tile or a locked contest.
void launchLineupSelect(App& app, const ContestTile& tile, const LaunchOptions& options = {});

} // namespace pikora
