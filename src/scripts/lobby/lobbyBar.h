// The bar at the foot of the lobby, which leads to the other areas of the game.
#pragma once

#include "core/screenId.h"
#include "engine/display.h"
#include "engine/sceneChange.h"

namespace pikora {

class App;

class LobbyBar {
public:
    static constexpr float height = 112;

    /// It has the sportsbook's item if the user is in a sportsbook state now. `onLeave` clears the lobby away for a
    /// screen that comes in over it.
    LobbyBar(App& app, const Group& parent, Rect frame, std::function<void()> onLeave);
    LobbyBar(const LobbyBar&) = delete;
    LobbyBar& operator=(const LobbyBar&) = delete;

    /// Marks Rewards while there is a profile to complete or a spin to use.
    void checkForCompleted() const;

private:
    /// Answers the item's dot, which is hidden.
    Image addItem(Rect frame, const char* label, const char* icon, std::function<void()> action) const;
    void checkForLiveEntries() const;

    void leaveFor(ScreenName screen, const char* action, Duration time = 350ms) const;
    void openFriends();
    void openSportsbook() const;
    void openRewards() const;

    App& app_;
    Group view_;
    std::function<void()> onLeave_;
    Image liveDot_;
    Image rewardsDot_;
    bool hadFriends_ = false;
};

} // namespace pikora
