/*
 * Turns a tap on a contest's tile into a scene or an overlay. launchLineupSelect() first puts the
 * tile's contest, answers and slip id into the shared data, then decides where to go. leave()
 * tells the caller, opens the scene and has the same three values written once more through a
 * callback.
 */
#include "core/contestLaunch.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/navigation.h"

namespace pikora {
namespace {

constexpr Duration entranceTime = 650ms;

// Writes the three fields together, so that no answers or slip id of an earlier contest remain
// beside the new one.
void handOver(App& app, const ContestTile& tile) {
    app.data.currentContest = tile.contest;
    app.data.storedAnswers = tile.answers;
    app.data.betSlipID = tile.betSlipID;
}

void leave(App& app, const ContestTile& tile, const LaunchOptions& options, LaunchTarget target, ScreenName screen) {
    if (options.onLeave)
        options.onLeave(target);
    // Results come in at once; only the pick screen waits for the caller's exit.
    const Duration delay = target == LaunchTarget::Picks ? options.pickDelay : 0ms;
    // The pick screen is built from the shared state once the caller has slid away, and by then a link may have
    // made another contest the current one: the screen gets the tile's all the same.
    app.navigation.open(screen, Shown::AsScene, {},
                        {.effect = Effect::FromBottom, .time = entranceTime, .delay = delay},
                        [&app, tile] { handOver(app, tile); });
}

} // namespace

ScreenId<> getLineupScreen(const ContestTile& tile, PickRouting routing) {
    const Contest& contest = *tile.contest;
    if (routing == PickRouting::Plain)
        return plainLineupScreen(contest);
    // The label is tested before type and league: a HiddenVoice contest in NASCAR gets
    // lineupSelectHV here, but lineupSelectMC under Plain routing.
    if (contest.label == ContestLabel::HiddenVoice)
        return screens::lineupSelectHV;
    const bool springLeague = routing == PickRouting::Full && contest.label == ContestLabel::Krga;
    if (springLeague || tile.type == ContestTile::Type::Multiple || contest.league == "NASCAR")
        return screens::lineupSelectMC;
    return screens::lineupSelect;
}

ScreenId<> plainLineupScreen(const Contest& contest) {
    return contest.freeForm || contest.league == "NASCAR" ? screens::lineupSelectMC : screens::lineupSelect;
}

ScreenId<> prizeOverlayOf(const Contest& contest) {
    if (contest.sweepstakes)
        return screens::prizeOverlaySweepstakes;
    return contest.freeBetContest ? screens::prizeOverlayFreeBet : screens::prizeOverlay;
}

void launchLineupSelect(App& app, const ContestTile& tile, const LaunchOptions& options) {
    // Returns before handOver(), so a refused tap leaves the current contest as it was.
    if (!tile.active || !tile.contest || tile.contest->state == ContestState::Locked)
        return;
    const Contest& contest = *tile.contest;
    handOver(app, tile);
    // Answers are tested before the gates, so a friends-only contest that already has them opens
    // its results without the overlay.
    if (tile.answers) {
        leave(app, tile, options, LaunchTarget::Results, screens::results);
        return;
    }

    app.analytics.report("contestSelect", contest.id);
    if (options.gated && contest.friendsOnly)
        app.navigation.showOverlay(screens::friendsPrivateContestOverlay);
    else if (options.gated && contest.freeBetContest)
        app.navigation.showOverlay(screens::sportsBookOverlay);
    else
        leave(app, tile, options, LaunchTarget::Picks, getLineupScreen(tile, options.routing));
}

} // namespace pikora
