/*
 * Posts a contest entry and sorts out the answer. postLineup fills the shared contestEntryData
 * record, stops at an invalid location, and otherwise posts that record with onReply waiting.
 * onReply tells the screen that the attempt is over, then either turns the outcome into an alert
 * through alertFor or hands the accepted entry back to the screen. So onFinished also runs on
 * failures, while onAccepted needs an accepted outcome.
 */
#include "scripts/entry/submission.h"

#include "core/api.h"
#include "core/app.h"
#include "core/appRatingStorage.h"
#include "core/applicationData.h"
#include "core/engagement.h"
#include "core/entries.h"
#include "core/friends.h"
#include "core/location.h"
#include "core/navigation.h"
#include "engine/stage.h"
#include "platform/dialogs.h"

namespace pikora {
namespace {

// Whichever button is chosen leads to the main scene, since the handler ignores its index. The app
// owns the handler, so it does not depend on the entry screen.
Alert refusal(App& app, std::string message) {
    const auto toLobby = [&app](int) { app.navigation.gotoScene(screens::main, {.effect = Effect::SlideRight}); };
    return {.title = "Submission Error", .message = std::move(message), .onChoice = {app, toLobby}};
}

Alert alertFor(App& app, LineupReply::Outcome outcome) {
    switch (outcome) {
        using enum LineupReply::Outcome;
    // This alert and the next have no onChoice, so the user stays where they are; those built by
    // refusal lead away.
    case InvalidToken: return {"Invalid Token", "You need to refresh your user token."};
    case NoSlip: return {"Submission Error", "There was an error with your entry submission."};
    case ContestStarted: return refusal(app, "Looks like that contest has already started.");
    case Refused: return refusal(app, "Looks like something went wrong - please try again.");
    default: return {"Something Happened", "There's an error with your submission. Please try again."};
    }
}

void onReply(App& app, const Contest& contest, const Reply& reply, const LineupListeners& listeners) {
    app.dialogs.setActivityIndicator(false);
    // Comes before the error check, so that a failed request ends the attempt for the screen too.
    listeners.onFinished();
    if (reply.isError)
        return app.dialogs.showAlert({"Lineup Error", "There was a problem submitting your lineup."});

    // Both lists are fetched again before the outcome is looked at, so a refused entry refreshes
    // them as well.
    app.entries.retrieveUserData({.force = true});
    app.friends.retrieveUserFriends(false);
    const LineupReply lineup = decodeLineupReply(reply.status, reply.json());
    if (lineup.outcome != LineupReply::Outcome::Accepted)
        return app.dialogs.showAlert(alertFor(app, lineup.outcome));

    app.rating.incrementEntryCount();
    listeners.onAccepted(lineup);
    app.engagement.contestEntered(contest);
}

} // namespace

void postLineup(App& app, ContestPtr contest, StoredAnswers answers, LineupListeners listeners) {
    app.data.contestEntryData = {.slipUrlId = app.data.betSlipID,
                                 .contestId = contest->id,
                                 .answers = std::move(answers),
                                 .lat = app.data.lat,
                                 .lon = app.data.lon,
                                 .state = app.data.maxMindState};
    if (!app.location.checkLocationValidity()) {
        app.dialogs.showAlert({"Invalid Location", "You're attempting to enter from an invalid location."});
        return listeners.onFinished();
    }
    // The closure keeps the contest and the listeners alive until the reply. It is posted below
    // under the sign-in, not under a screen.
    const auto answered = [&app, contest = std::move(contest), listeners = std::move(listeners)](const Reply& reply) {
        onReply(app, *contest, reply, listeners);
    };
    app.api.post("/qna/lineup", HeaderSet::StandardWithToken, encodeLineupSubmission(app.data.contestEntryData),
                 {app.api.signIn(), answered});
    app.stage.clearFocus();
    app.dialogs.setActivityIndicator(true);
}

} // namespace pikora
