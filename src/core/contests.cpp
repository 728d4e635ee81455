/*
 * Polls the contest list and spreads what it brings. onReply() decodes the reply, store() asks for
 * feeds and asset packs, digests the odds and publishes the list, and only then is the lobby
 * redrawn. The next poll is armed last, after failures too. Finished contests take a separate
 * request and are kept as undecoded JSON.
 */
#include "core/contests.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/experts.h"
#include "core/packs.h"
#include "core/screenCalls.h"
#include "engine/stage.h"
#include "platform/dialogs.h"

namespace pikora {
namespace {

constexpr Duration pollDelay = 30s;
constexpr Duration packDelay = 25ms;

} // namespace

void Contests::retrieveContestData(bool withEntries) {
    if (withEntries) {
        app_.stage.clearFocus();
        app_.dialogs.setActivityIndicator(true);
    }
    app_.api.get("/edge/qna/contests", HeaderSet::None,
                 {app_, [this, withEntries](const Reply& reply) { onReply(reply, withEntries); }});
}

void Contests::retrieveSettledContestData() {
    const ApplicationData& data = app_.data;
    const auto path = concat("/historyOverview?kel_u=", urlEncode(data.kel_u), "&kel_token=", urlEncode(data.kel_token),
                             "&kel_signature=", urlEncode(data.kel_signature));
    // A reply without JSON leaves the earlier history in place.
    const auto keep = [this](const Reply& reply) {
        if (const Json history = reply.json(); !history.isNull())
            app_.data.historicalContestJSON = history["payload"];
    };
    app_.stage.clearFocus();
    app_.api.get(path, HeaderSet::None, {app_.api.signIn(), keep});
}

// The span only views contestJSON, so it must not be held until a later reply.
std::span<const ContestPtr> Contests::listed() const {
    return app_.data.contestJSON ? *app_.data.contestJSON : std::span<const ContestPtr>();
}

void Contests::changeViewedStatus() const {
    // This is a toggle: a second call undoes the first.
    if (const auto& contest = app_.data.currentContest)
        contest->viewedDuringSession = !contest->viewedDuringSession;
}

void Contests::onReply(const Reply& reply, bool withEntries) {
    if (reply.isError) {
        // An empty list is stored, not an unset one: Entries waits for as long as contestJSON is
        // unset.
        app_.data.contestJSON = ContestList();
        app_.dialogs.showAlert({.title = "Contest Retrieval Issue",
                                .message = "We couldn't load the contests. Please check your connection."});
    } else if (auto contests = decodeContestList(reply.json())) {
        store(std::move(*contests));
    }
    // Entries are decoded against the contest list, so they are asked for after it has been
    // stored.
    if (withEntries)
        app_.entries.retrieveUserData({.redraw = true});
    app_.loop.after(pollDelay, {app_, [this] { retrieveContestData(); }});
    app_.dialogs.setActivityIndicator(false);
}

void Contests::store(ContestList contests) {
    ApplicationData& data = app_.data;
    app_.packs.removeStaleContestArt(contests);
    for (const ContestPtr& contest : contests) {
        fetchWhatGoesWith(*contest);
        // A contest that comes without slate odds keeps its earlier digest.
        if (const auto& stats = contest->stats; stats && stats->oddsForSlate)
            data.contestOdds[contest->id] = digestOdds(*stats->oddsForSlate, contest->questions);
    }
    // The list is moved away here, so the loop over it has to come first.
    data.contestJSON = std::move(contests);

    // contestInfoRetrieved is set after this test, so setting it here causes no redraw before the
    // next list.
    if (data.contestInfoRetrieved && data.userToken && data.mainInit) {
        app_.screenCalls.createGameArea();
        app_.screenCalls.updateUserData();
    }
    data.contestInfoRetrieved = true;
}

void Contests::fetchWhatGoesWith(const Contest& contest) {
    if (contest.state == ContestState::Open || contest.state == ContestState::Active)
        app_.experts.retrieveContestPunditData(contest.id);
    // The id is copied because the contest may be gone when the delay ends.
    if (contest.customAssets)
        app_.loop.after(packDelay, {app_, [this, id = contest.id] { app_.packs.downloadContestAssetPack(id); }});
}

} // namespace pikora
