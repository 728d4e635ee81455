// The strip under the lobby's header: the score ticker, which leads to the score center, and the Show Entered switch.
#pragma once

#include "scripts/lobby/lobbyTicker.h"

namespace pikora {

class LobbyStrip {
public:
    static constexpr float height = 114;

    /// `onSwitched` runs once the switch has moved, by when `showAllGames` holds its new state.
    LobbyStrip(App& app, const Group& parent, Rect frame, std::function<void()> onSwitched);

    void populateScoreCenter() { ticker_.populateScoreCenter(); }

private:
    void drawSwitch(Rect frame);
    void flipSwitch() const;

    App& app_;
    Group view_;
    LobbyTicker ticker_;
    Sprite switch_;
    std::function<void()> onSwitched_;
};

} // namespace pikora
