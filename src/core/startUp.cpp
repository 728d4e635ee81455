// What the app does when it starts. The requests are all under way together, and none can stop the start.
#include "core/app.h"

#include "core/account.h"
#include "core/appRatingStorage.h"
#include "core/applicationData.h"
#include "core/backKey.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/location.h"
#include "core/navigation.h"
#include "core/odds.h"
#include "core/scores.h"
#include "core/settings.h"
#include "core/stageBackground.h"
#include "core/standings.h"
#include "core/systemEvents.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/phone.h"
#include "platform/qrxlibrary.h"

namespace pikora {
namespace {

/// Which campaigns run depends on the user's state, which is known by then.
constexpr Duration campaignsDelay = 2000ms;

// The staging server is chosen only on Android, and only when the library reports a debug build;
// every other case gets PROD. The order within the condition matters: qrxlibrary is dereferenced
// only once the device is known to be Android.
void chooseServer(App& app) {
    const ServerList& servers = app.settings.serverList;
    app.data.onStaging = app.device.isAndroid() && app.qrxlibrary->isDebug();
    app.data.activeServer = app.data.onStaging ? servers.STAGING : servers.PROD;
    app.log("Active Server:  ", app.data.activeServer);
    app.log("CDN Server:  ", app.settings.cdnServer);
}

// Without a restored sign-in the splash screen opens, and neither the badge nor the location is
// touched.
void openFirstScreen(App& app) {
    if (!app.account.restoreSignIn()) {
        app.navigation.gotoScene(screens::splash);
        return;
    }
    app.phone.setBadge(0);
    app.location.acceptLocation();
    app.navigation.gotoScene(screens::loading);
}

} // namespace

void App::start() {
    if (device.isAndroid())
        phone.setImmersive();

    scores.retrieveScoreCenterInitial();
    odds.retrieveOddsInfo();

    // Sets activeServer for the steps below, so a request that reads it belongs after this line.
    chooseServer(*this);
    location.retrieveMaxMindLocation();
    location.retrieveMaxMindCountry();
    loop.after(campaignsDelay, {*this, [this] { campaigns.retrieveCampaigns(); }});

    media.setAudioMix(AudioMix::Ambient);
    drawStageBackground(stage);
    standings.retrieveLeaderboardData();

    phone.setStatusBar(StatusBar::LightTransparent);
    if (device.isAndroid())
        phone.backKey.subscribe({*this, [this] { onBackKey(*this); }});

    // Emptied before the first screen opens, so that nothing a screen puts there is swept away.
    files.clear(Folder::Temporary);
    rating.loadSaveData();
    account.retrieveLobbyData();
    contests.retrieveContestData();
    openFirstScreen(*this);

    // Comes after the first screen has been asked for, because the handler reads the current scene
    // on a resume to decide what to fetch.
    phone.systemEvent.subscribe({*this, [this](SystemEvent event) { onSystemEvent(*this, event); }});
}

} // namespace pikora
