/*
 * Places four or five items side by side, gives two of them a dot, and sends taps on to other
 * screens. The constructor decides the layout once and sets both dots; afterwards a timer renews
 * the live dot, while the Rewards dot changes only when checkForCompleted is called. My Entries,
 * Friends and Leaderboard go through leaveFor, which runs onLeave_ before the scene change; the
 * sportsbook and Rewards do not run it. The handlers hold `this`, so the bar must outlive them.
 */
#include "scripts/lobby/lobbyBar.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contests.h"
#include "core/links.h"
#include "core/location.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/wheel.h"
#include "model/tileLists.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr Duration liveTestPeriod = 5000ms;

} // namespace

LobbyBar::LobbyBar(App& app, const Group& parent, Rect frame, std::function<void()> onLeave)
    : app_(app), view_(parent.group()), onLeave_(std::move(onLeave)) {
    view_.rect(frame, ui::color::white).blockTouches();
    view_.image("images/mainButtonBackground@3x.png").setFrame(frame, Fit::Stretch);

    const bool sportsbook = app.location.checkXSellValidity();
    int placed = 0;
    // Without the sportsbook the four items keep to the middle, a fifth of the width apart.
    const auto slot = [&] {
        // Each call takes the next place, so a left-out item leaves no gap: Rewards gets index 4
        // with the sportsbook and 3 without. In a width of 640, four items are centred at 128,
        // 256, 384 and 512.
        const int index = placed++;
        if (sportsbook)
            return frame.inset(8, 0).column(index, 5);
        return Rect::around(frame.at(0.2F * static_cast<float>(index + 1), 0.5F), {frame.width / 5, frame.height});
    };
    liveDot_ = addItem(slot(), "My Entries", "mainEntries", [this] { leaveFor(screens::userGames, "viewHistory"); });
    addItem(slot(), "Friends", "mainFriendsUpdated", [this] { openFriends(); });
    addItem(slot(), "Leaderboard", "updatedLeaderboardIcon",
            [this] { leaveFor(screens::leaderboardOverlay, "leaderBoardSelect", defaultTransitionTime); });
    if (sportsbook)
        addItem(slot(), "Orvel Bet", "mainOrvelBetUpdated", [this] { openSportsbook(); });
    rewardsDot_ = addItem(slot(), "Rewards", "rewardsIcon", [this] { openRewards(); });

    checkForCompleted();
    checkForLiveEntries();
    view_.every(liveTestPeriod, [this] { checkForLiveEntries(); });
}

Image LobbyBar::addItem(Rect frame, const char* label, const char* icon, std::function<void()> action) const {
    const Group item = view_.group().at(frame.center());
    item.image(concat("images/", icon, "@3x.png")).setSize({46, 46}).setY(-16);
    item.text(label, {.size = 20, .color = ui::color::ink, .maxWidth = frame.width}).setY(27);
    // The tap area spans the whole slot, so the space around the icon and label answers too.
    item.tapArea(Rect::around({}, frame.size()));
    item.onPress(std::move(action));
    return item.image("images/iconNotification.png").setSize({22, 22}).at(23, -35).setVisible(false);
}

void LobbyBar::checkForCompleted() const {
    // Until the profile state is known, the flag alone could light the dot for a user whose
    // profile is complete.
    const bool needsProfile = app_.wheel.isProfileStateKnown() && !app_.data.userProfileCompleted;
    rewardsDot_.setVisible(needsProfile || app_.data.spinTokens > 0);
}

void LobbyBar::checkForLiveEntries() const {
    liveDot_.setVisible(liveEntryCount(app_.contests.listed(), app_.data.myHistoricalGames) > 0);
}

void LobbyBar::leaveFor(ScreenName screen, const char* action, Duration time) const {
    onLeave_();
    app_.analytics.report(action);
    app_.navigation.gotoScene(screen, {.effect = Effect::FromBottom, .time = time});
}

void LobbyBar::openFriends() {
    // Once friends have been seen, the flag stays set as long as the bar lives: a list that is
    // empty later still leads to friendsList, not friendsAdd.
    hadFriends_ = hadFriends_ || !app_.data.friendsInfo.friends.empty();
    leaveFor(hadFriends_ ? screens::friendsList : screens::friendsAdd, "friendsSelect");
}

void LobbyBar::openSportsbook() const {
    app_.analytics.report("ORVELBetLaunch" + app_.data.maxMindState);
    app_.links.launchXSell(app_.settings.xSellSourceIds.lobbyBar, "pko_nav");
}

void LobbyBar::openRewards() const {
    const bool needsProfile = !app_.data.userProfileCompleted;
    // Written on both paths, so that a true from an earlier tap does not linger once the profile
    // is complete.
    app_.data.prizeWheelComesFromLobby = needsProfile;
    if (needsProfile) {
        app_.navigation.showOverlay(screens::prizeWheelOnboarding, {.effect = Effect::FromBottom, .time = 350ms});
        return;
    }
    app_.analytics.report("prizeWheelOpen");
    app_.navigation.gotoScene(screens::prizeWheelRewards, {.effect = Effect::FromBottom});
}

} // namespace pikora
