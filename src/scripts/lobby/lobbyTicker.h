// The score ticker: one game of the feed at a time, league by league, for as long as the lobby lives.
#pragma once

#include "engine/display.h"
#include "model/ticker.h"

namespace pikora {

class App;

class LobbyTicker {
public:
    LobbyTicker(App& app, const Group& parent, Rect frame);
    LobbyTicker(const LobbyTicker&) = delete;
    LobbyTicker& operator=(const LobbyTicker&) = delete;

    /// Starts the cycle as soon as there is a feed.
    void populateScoreCenter();

private:
    void updateScoreCenter(std::vector<SportEvent>& games);
    void showNextGame();
    Group drawCard(const SportEvent& game) const;
    void drawTeam(const Group& card, const SportEvent& game, const SportTeam& team, float left) const;

    App& app_;
    Rect frame_;
    Group view_;
    Group card_;
    /// Those of the feed that the ticker started with.
    std::vector<std::string> leagues_;
    TickerPlace place_;
};

} // namespace pikora
