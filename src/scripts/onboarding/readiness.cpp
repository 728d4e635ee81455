#include "scripts/onboarding/readiness.h"

#include "core/account.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/wheel.h"

namespace pikora {

bool isReadyForLobby(const ApplicationData& data) {
    return data.userInfoRetrieved && data.playerImageDownloaded && data.lobbyDataRetrieved &&
           data.contestInfoRetrieved && data.userContestsRetrieved;
}

void askAgainForUserRecords(App& app) {
    const ApplicationData& data = app.data;
    // A network error counts as an answer, so it is the id that tells whether the user record has come.
    if (!data.userUrlId) {
        app.wheel.getPrizeWheelSeen();
        app.account.retrieveUserInfo();
        app.wheel.getUserTokens();
    }
    // The entries take their start times from the contests.
    if (data.contestInfoRetrieved && !data.userContestsRetrieved)
        app.entries.retrieveUserData({.force = true});
}

} // namespace pikora
