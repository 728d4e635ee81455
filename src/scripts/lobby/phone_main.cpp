// The lobby, the home of a signed-in user. It is built once for each sign-in and stays built behind other screens.
#include "base/deferred.h"
#include "core/account.h"
#include "core/app.h"
#include "core/appRatingStorage.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/contestLaunch.h"
#include "core/engagement.h"
#include "core/screen.h"
#include "core/screenCalls.h"
#include "core/wheel.h"
#include "model/lobbyLink.h"
#include "platform/phone.h"
#include "scripts/lobby/lobbyBar.h"
#include "scripts/lobby/lobbyHeader.h"
#include "scripts/lobby/lobbyLinks.h"
#include "scripts/lobby/lobbyList.h"
#include "scripts/lobby/lobbyStrip.h"
#include "scripts/lobby/myGamesPanel.h"

#include <array>

namespace pikora {
namespace {

constexpr Duration slideTime = 500ms;
constexpr Duration launchTime = 650ms;
constexpr Duration winNoticeDelay = 1500ms;
constexpr Duration ratingDelay = 100ms;
/// A rank down to this one is told to the engagement service.
constexpr std::int64_t lastNotableRank = 10;

/// These are built afresh on each visit from the lobby.
constexpr auto shortLivedScreens = std::to_array<ScreenName>(
    {screens::lineupSelect, screens::lineupSelectMC, screens::lineupSelectHV, screens::lineupSelectNASCAR,
     screens::results, screens::resultsNASCAR, screens::loginLite, screens::more, screens::cashOutInfo,
     screens::balance, screens::userGames, screens::friendsList, screens::friendsAdd, screens::leaderboardOverlay,
     screens::scoreCenter, screens::outRightOverlay});

void slide(const Group& layer, float y, Duration time = slideTime) {
    layer.animate({.time = time, .easing = Easing::InOutSine, .y = y});
}

class Lobby final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        data().loggedOut = false;
        if (data().userWin)
            after(winNoticeDelay, [this] { navigation().showOverlay(screens::userWinOverlay, {Effect::CrossFade}); });
        layOut();
        answerScreenCalls();

        app().wheel.didUserCompleteProfile();
        strip_->populateScoreCenter();
        header_->checkUserBalances();
        app().wheel.getUserStreak();
        checkLink();
        app().campaigns.getPrizeWheelCampaign();
        app().account.onboardingCompleted();
    }

    void layOut() {
        const Rect header = visible().topStrip(LobbyHeader::height);
        const Rect strip = visible().below(header.bottom()).topStrip(LobbyStrip::height);
        const Rect bar = visible().bottomStrip(LobbyBar::height);
        list_.emplace(app(), topLayer_, visible().below(strip.bottom()).above(bar.top()),
                      [this](const ContestTile& tile) { launch(tile); });
        strip_.emplace(app(), topLayer_, strip, [this] { list_->followSwitch(); });
        header_.emplace(app(), topLayer_, header);
        bar_.emplace(app(), barLayer_, bar, [this] { slide(topLayer_, -visible().height); });
    }

    void answerScreenCalls() {
        ScreenCalls& calls = app().screenCalls;
        calls.createGameArea.subscribe({*this, [this] { list_->createGameArea(); }});
        calls.updateUserData.subscribe({*this, [this] { updateUserData(); }});
        calls.createUserGamesArea.subscribe({*this, [this] { createUserGamesArea(); }});
        calls.checkforDeeplink.subscribe({*this, [this] { checkLink(); }});
        calls.restartMain.subscribe({*this, [this] { restartMain(); }});
        calls.restoreNormal.subscribe({*this, [this](bool withPanel) { restoreNormal(withPanel); }});
        calls.hideLobby.subscribe({*this, [this] { hideLobby(defaultTransitionTime); }});
        calls.updatePlayerImage.subscribe({*this, [this] { header_->updatePlayerImage(); }});
        calls.createPlayerImage.subscribe({*this, [this] { header_->createPlayerImage(); }});
    }

    void show(Phase phase) override {
        data().previousScreen = screens::main;
        header_->checkUserBalances();
        if (phase == Phase::Will) {
            if (!header_->hasPlayerImage())
                header_->createPlayerImage();
            setLaunching(false);
            return;
        }
        app().phone.setStatusBar(StatusBar::DarkTransparent);
        restartMain();
        app().wheel.getUserTokens();
        after(ratingDelay, [this] { app().rating.checkForAppRatingLaunch(); });
        for (const ScreenName screen : shortLivedScreens)
            navigation().removeScene(screen);
        navigation().enterScene(std::nullopt);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did && heldLink_)
            followDeeplink(app(), *std::exchange(heldLink_, std::nullopt));
    }

    /// A link that comes while the lobby slides out for a contest waits until that contest's screen is in. Followed
    /// at once, its own screen would come in first, only for the tile's to take its place when the slide ends.
    void checkLink() {
        checkforDeeplink(app(), {*this, [this](const LobbyLink& link) {
                                     if (launching())
                                         heldLink_ = link;
                                     else
                                         followDeeplink(app(), link);
                                 }});
    }

    void launch(const ContestTile& tile) {
        if (launching())
            return;
        launchLineupSelect(app(), tile,
                           {.pickDelay = launchTime, .onLeave = [this](LaunchTarget) { hideLobby(launchTime); }});
    }

    /// While the lobby slides out for a contest, no part of it takes a touch: a tap on the bar, the avatar or the
    /// strip would open its own screen, which the contest's would then replace.
    bool launching() const { return launchShield_.isVisible(); }
    void setLaunching(bool launching) const { launchShield_.setVisible(launching); }

    void restartMain() {
        list_->createGameArea();
        bar_->checkForCompleted();
        restoreNormal(false);
        updateUserData();
    }

    void restoreNormal(bool withPanel) const {
        slide(topLayer_, 0);
        slide(withPanel ? panelLayer_ : barLayer_, 0);
    }

    /// Only a contest's launch slides the lobby out, here or from the free-spin overlay.
    void hideLobby(Duration time) const {
        setLaunching(true);
        slide(topLayer_, -1.25F * visible().height, time);
        slide(barLayer_, visible().height, time);
        slide(panelLayer_, visible().height, time);
    }

    /// It runs after every contest fetch, so a rank is reported only when it is a new one.
    void updateUserData() {
        data().mainInit = true;
        const std::int64_t rank = data().leaderBoardInfo.value_or(LeaderBoardInfo()).money.allTime.rank;
        if (std::exchange(knownRank_, rank) != rank && rank > 0 && rank <= lastNotableRank)
            app().engagement.leaderBoardRankBraze();
    }

    void createUserGamesArea() const {
        const float height = visible().height;
        const auto hideUserGamesArea = [this, height] {
            slide(barLayer_, 0);
            slide(panelLayer_, height);
        };
        const auto makeWay = [this, height] {
            slide(topLayer_, -height);
            slide(panelLayer_, height);
        };
        panelLayer_.setY(2 * height).clear();
        drawMyGamesPanel(app(), panelLayer_, visible().bottomStrip(height / 2),
                         {.onClose = hideUserGamesArea, .onLeave = makeWay});
    }

    const Group topLayer_ = view().group();
    const Group barLayer_ = view().group();
    const Group panelLayer_ = view().group();
    Deferred<LobbyList> list_;
    Deferred<LobbyStrip> strip_;
    Deferred<LobbyHeader> header_;
    Deferred<LobbyBar> bar_;
    /// In front of all three layers; shown while the lobby slides out for a contest.
    const Shape launchShield_ = view().tapArea(visible()).blockTouches().setVisible(false);
    /// Taken from the bridge during a launch; followed once the lobby is out of sight.
    std::optional<LobbyLink> heldLink_;
    std::int64_t knownRank_ = 0;
};

} // namespace

void phone_main(Navigation& navigation) {
    navigation.add<Lobby>(screens::main);
}

} // namespace pikora
