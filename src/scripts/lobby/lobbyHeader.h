// The white band at the top of the lobby: the logo, the free-bets pill, and the avatar with its new-balance dot.
#pragma once

#include "engine/display.h"

namespace pikora {

class App;

class LobbyHeader {
public:
    static constexpr float height = 120;

    LobbyHeader(App& app, const Group& parent, Rect frame);
    LobbyHeader(const LobbyHeader&) = delete;
    LobbyHeader& operator=(const LobbyHeader&) = delete;

    /// Builds the avatar and the pill from the user's present figures, in place of any earlier ones.
    void createPlayerImage();
    /// Removes the avatar's picture, which is out of date.
    void updatePlayerImage() const { avatar_.remove(); }
    bool hasPlayerImage() const { return static_cast<bool>(avatar_); }

    /// Marks the avatar while a balance is higher than the user last saw it on the account screen.
    void checkUserBalances() const;

private:
    void drawFreeBets() const;
    void launchMore() const;
    void launchModal() const;

    App& app_;
    Point avatarCenter_;
    Group userItems_;
    Image avatar_;
    Image balanceDot_;
};

} // namespace pikora
