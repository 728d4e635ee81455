// The two ways in which the hub shows a finished sweepstakes. Each is centred on its own origin.
#pragma once

#include "model/sweepstakes.h"
#include "ui/buttons.h"

namespace pikora {

class TilePictures;

/// A contest that earned no tokens has nothing to reveal, and gets neither the banner nor the button.
Group unclaimedTile(const Group& parent, const TilePictures& pictures, const FinishedSweepstakes& sweepstakes,
                    ui::Action onReveal);

inline constexpr Size previousTileSize{276, 460};

Group previousTile(const Group& parent, const TilePictures& pictures, const FinishedSweepstakes& sweepstakes);

} // namespace pikora
