// Contest tiles, one under the other in a scroll view: the lobby's list, those of My Entries, and more games.
//
// A tile owns its record and its countdown, so the TileList itself is needed only while tiles are added.
#pragma once

#include "core/tilePictures.h"
#include "engine/scrollView.h"
#include "model/contestTile.h"
#include "model/tileFigures.h"

namespace pikora {
class App;
}

namespace pikora::ui {

inline constexpr Size tileSize{584, 356};

/// Gets the tile's record as it is at the tap.
using TileAction = std::function<void(const ContestTile&)>;

/// A tile whose contest is locked, or locks when its countdown ends, reads "GAMES STARTING" whatever is set here.
struct TileOptions {
    /// lobbyFigures(), myEntriesFigures() or moreGamesFigures().
    TileFigures figures;
    /// Shown in place of the prize's digits.
    std::optional<File> prizePicture;
    bool prizeFadesIn = false;

    std::string buttonLabel = "PLAY FOR FREE";
    /// With a tint the button is a plain plate of that colour: color::slate for a contest that is entered.
    std::optional<Color> buttonTint;
    bool enteredBanner = false;
    /// The glowing live badge takes the countdown's place.
    bool live = false;
    FarDate farDate = FarDate::MonthAndDay;

    TileAction onTap;
    /// With an action, the tile of a contest that earns spins carries the free-spin badge.
    TileAction onFreeSpin;
};

class TileList {
public:
    /// The first tile lies `headroom` down the list, below whatever the caller puts into view().content().
    TileList(App& app, const Group& parent, Rect frame, float headroom = 0);

    /// The tile is centred on its own origin.
    Group add(ContestTile tile, const TileOptions& options);
    /// Empties the list for new tiles. A finger that is scrolling it keeps its hold.
    void clear();
    int count() const { return count_; }
    ScrollView view() const { return view_; }

private:
    App& app_;
    TilePictures pictures_;
    ScrollView view_;
    Point firstCenter_;
    int count_ = 0;
};

} // namespace pikora::ui
