#include "scripts/lobby/lobbyLinks.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/contests.h"
#include "core/entries.h"
#include "core/navigation.h"
#include "model/lobbyLink.h"

namespace pikora {
namespace {

void slideTo(App& app, ScreenName screen, Duration delay = 200ms) {
    app.navigation.gotoScene(screen, {.effect = Effect::SlideLeft, .delay = delay});
}

void openContest(App& app, const LobbyLink& link) {
    const ContestPtr contest = findOpenContest(app.contests.listed(), link.contestId);
    if (!contest)
        return;
    app.entries.restoreEntry(contest);
    app.data.deepLink = link.answers;
    slideTo(app, contest->freeForm ? screens::lineupSelectMC : screens::lineupSelect, 150ms);
}

void follow(App& app, const LobbyLink& link) {
    using enum LobbyLink::Target;
    switch (link.target) {
    case Contest: return openContest(app, link);
    case PrizeWheelOnboarding: return slideTo(app, screens::prizeWheelOnboarding);
    case PrizeWheel:
    case Spin: app.data.goToSpin = link.target == Spin; return slideTo(app, screens::prizeWheelRewards);
    case UserAddress: return slideTo(app, screens::prizeWheelClaimPrize);
    case SharePrize: return slideTo(app, screens::prizeWheelShare);
    case Leaderboard: return slideTo(app, screens::leaderboardOverlay);
    }
}

} // namespace

void checkforDeeplink(App& app) {
    platform::QrxLibrary* bridge = marketingBridge(app);
    if (!bridge)
        return;
    const auto onAnswer = [&app](const Json& answer) {
        if (const auto link = parseLobbyLink(answer["af_dp"].text().value_or("")))
            follow(app, *link);
    };
    bridge->notifyNativeMethod("getAFDPAppsFlyer", {}, {app.api.signIn(), onAnswer});
    bridge->notifyNativeMethod("resetAFDPAppsFlyer", {}, {});
}

} // namespace pikora
