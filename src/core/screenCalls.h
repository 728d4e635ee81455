// What the core, or another screen, may ask of a screen. The screen subscribes when it is built, so a call to a
// screen that is not there does nothing.
#pragma once

#include "base/signal.h"

namespace pikora {

struct ScreenCalls {
    // The lobby.
    /// Rebuilds the contest list.
    Signal<> createGameArea;
    /// Refreshes the balance and the live-entries mark.
    Signal<> updateUserData;
    /// Rebuilds the panel of the user's entries.
    Signal<> createUserGamesArea;
    /// Reads the pending link and follows it.
    Signal<> checkforDeeplink;
    /// Rebuilds the list, slides the lobby into place and refreshes the user's figures.
    Signal<> restartMain;
    /// Slides the lobby into place; with true, the entries panel in place of the bar.
    Signal<bool> restoreNormal;
    Signal<> hideLobby;
    /// Removes the avatar, so that createPlayerImage builds it anew.
    Signal<> updatePlayerImage;
    Signal<> createPlayerImage;

    /// The results screens bring back the icons that an overlay had them hide.
    Signal<> returnFromOverlay;
    /// The friends list rebuilds its rows.
    Signal<> populateFriendsScroller;
    /// The prize wheel returns to its landing view.
    Signal<> backToLogin;
    /// The account screen shows the avatar that is stored now.
    Signal<> rebuildAvatar;
    /// The info hub registers its back target again.
    Signal<> viewWillAppear;
};

} // namespace pikora
