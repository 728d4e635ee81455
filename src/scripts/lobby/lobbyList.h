// The lobby's list of contests.
#pragma once

#include "ui/tileList.h"

namespace pikora {

class LobbyList {
public:
    LobbyList(App& app, const Group& parent, Rect frame, ui::TileAction onLaunch);

    /// Builds every tile anew and keeps the user's place in the list. Does nothing while another scene shows.
    void createGameArea();
    /// Takes up the state of the Show Entered switch, and returns to the top.
    void followSwitch();

private:
    void addTiles(const ContestList& contests);
    ui::TileOptions optionsFor(const ContestTile& tile, bool entered) const;
    bool noteJackpot(const Contest& contest) const;
    void showMessage(const char* text) const;

    App& app_;
    /// Little of the stage would show between the tiles, and covering it spares a scrolling frame its shapes.
    Shape ground_;
    ui::TileList tiles_;
    ui::TileAction onLaunch_;
    bool showEntered_;
};

} // namespace pikora
