/*
 * Finds a screen by name and puts it on show with app state that suits it. Opening goes in stages:
 * fill in start-up data that is still missing, pick a contest, leave a screen that would move on
 * by itself, restore the entry, run the sample's preparation, then open. The order matters, since
 * each stage reads state that earlier ones left in the app.
 */
#include "drive/opening.h"

#include "core/account.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/entries.h"
#include "core/navigation.h"
#include "core/screens.h"
#include "core/wheel.h"
#include "drive/rig/failure.h"
#include "drive/samples.h"

namespace pikora::drive {
namespace {

/// Asks now for what the start would have brought within its first seconds.
void fetchStartUpData(Rig& rig) {
    App& app = rig.app();
    if (app.data.userToken && !app.data.userInfoRetrieved) {
        app.account.retrieveUserInfo();
        app.wheel.getUserTokens();
    }
    if (!app.data.userContestsRetrieved)
        app.entries.retrieveUserData({.force = true});
    if (app.data.campaigns.empty())
        app.campaigns.retrieveCampaigns();
    rig.settle();
}

/// These two move on by themselves after a while, which would take the opened screen away.
bool isPassing(ScreenName scene) {
    return scene == screens::loading || scene == screens::splash;
}

// The tuple is compared from left to right, so the sample's kind outweighs the entry, and the
// entry outweighs the state. For Progress::Played, an entered contest that is no longer open
// scores true on both later parts. Nothing is ruled out: a poor match is still returned, and null
// means an empty list.
ContestPtr bestContest(const App& app, const Sample& sample) {
    const auto fitness = [&](const ContestPtr& contest) {
        const bool entered = app.entries.findUserEntry(contest->id) != nullptr;
        const bool wantsEntry = sample.progress != Progress::NotEntered;
        const bool wantsOpen = sample.progress != Progress::Played;
        return std::tuple(sample.kind(*contest), entered == wantsEntry,
                          (contest->state == ContestState::Open) == wantsOpen);
    };
    const auto& contests = app.contests.listed();
    return contests.empty() ? nullptr : std::ranges::max(contests, {}, fitness);
}

} // namespace

ScreenName screenNamed(const Rig& rig, const std::string& name) {
    for (const ScreenName& screen : rig.app().navigation.screens()) {
        // The screens form the outer loop, so when a short name fits two of them, the one listed
        // first wins, whichever prefix it needs.
        for (const char* prefix : {"", "scripts.", "scripts.phone_"}) {
            if (screen.name == prefix + name)
                return screen;
        }
    }
    fail("no such screen: ", name);
}

void openScreen(Rig& rig, ScreenName screen, const std::optional<std::string>& contestId) {
    App& app = rig.app();
    Navigation& navigation = app.navigation;
    fetchStartUpData(rig);

    const Sample sample = sampleFor(screen, app);
    const auto contest = contestId ? findContest(app.contests.listed(), *contestId) : bestContest(app, sample);
    // Only an id that was asked for must exist; without one, the screen opens even when no contest
    // is listed.
    if (contestId && !contest)
        fail("no such contest: ", *contestId);

    if (const ScreenName passing = navigation.currentScene(); isPassing(passing)) {
        // An overlay lies over another scene, so one is put in place before the passing scene
        // goes.
        if (screen.shown == Shown::AsOverlay)
            navigation.gotoScene(app.data.userToken ? screens::main : screens::primary);
        navigation.removeScene(passing);
        rig.settle();
    }
    if (contest)
        app.entries.restoreEntry(contest);
    if (sample.prepare)
        sample.prepare(app);
    rig.settle();

    navigation.dropDelayedChanges();
    navigation.removeScene(screen);
    // The sample is taken again because its parameters can depend on what the preparation has just
    // changed.
    navigation.open(screen, screen.shown, sampleFor(screen, app).params, {});
}

} // namespace pikora::drive
