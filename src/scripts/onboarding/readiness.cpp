#include "scripts/onboarding/readiness.h"

#include "core/account.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/wheel.h"
#include "ui/style.h"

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

Group showStallNotice(const Group& parent, Point center) {
    // On a plate that keeps it legible on any picture behind it.
    Group notice = parent.group();
    notice.roundedRect(Rect::around(center, {560, 104}), 30, ui::color::navy);
    notice.text("Could not connect.", {.font = ui::font::proximaSemibold, .size = 30}).at(center.x, center.y - 20);
    notice.text("Please check your connection and try again.", {.size = 24}).at(center.x, center.y + 22);
    return notice;
}

} // namespace pikora
