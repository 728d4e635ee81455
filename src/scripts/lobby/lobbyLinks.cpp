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

void slideTo(App& app, ScreenName screen, Duration delay = 200ms, std::function<void()> handOver = {}) {
    app.navigation.open(screen, Shown::AsScene, {}, {.effect = Effect::SlideLeft, .delay = delay}, std::move(handOver));
}

/// The contest and its preset answers are handed over only as its screen is built: the screen that shows until
/// then, such as the pick screen of a launch that the link waited for, clears the presets once it has come in.
void openContest(App& app, const LobbyLink& link) {
    const ContestPtr contest = findOpenContest(app.contests.listed(), link.contestId);
    if (!contest)
        return;
    const auto handOver = [&app, contest, answers = link.answers] {
        app.entries.restoreEntry(contest);
        app.data.deepLink = answers;
    };
    slideTo(app, contest->freeForm ? screens::lineupSelectMC : screens::lineupSelect, 150ms, handOver);
}

} // namespace

void followDeeplink(App& app, const LobbyLink& link) {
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

void checkforDeeplink(App& app, Callback<const LobbyLink&> take) {
    platform::QrxLibrary* bridge = marketingBridge(app);
    if (!bridge)
        return;
    const auto onAnswer = [take = std::move(take)](const Json& answer) {
        if (const auto link = parseLobbyLink(answer["af_dp"].text().value_or("")))
            take(*link);
    };
    bridge->notifyNativeMethod("getAFDPAppsFlyer", {}, {app.api.signIn(), onAnswer});
    bridge->notifyNativeMethod("resetAFDPAppsFlyer", {}, {});
}

} // namespace pikora
