/*
 * Fetches two records and writes them, decoded, into app_.data. liveContestId_ holds the contest
 * asked for last, and a live-contest reply is checked against it before it may touch the shared
 * state.
 */
#include "core/standings.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"

namespace pikora {

void Standings::retrieveLeaderboardData() {
    const auto onReply = [this](const Reply& reply) {
        // An error empties the leaderboard, while a reply that holds no record leaves the earlier
        // one in place.
        if (reply.isError)
            app_.data.leaderboardData = LeaderboardData{};
        else if (const Json record = reply.json(); !record.isNull())
            app_.data.leaderboardData = decodeLeaderboardData(record);
    };
    app_.api.get("/edge/qna/leaderboard", HeaderSet::StandardWithToken, {app_, onReply});
}

void Standings::retrieveLiveContestData(const std::string& contestId, Callback<> whenDone, Callback<> whenFailed) {
    liveContestId_ = contestId;
    const auto onReply = [this, contestId, whenDone = std::move(whenDone),
                          whenFailed = std::move(whenFailed)](const Reply& reply) {
        const Json record = reply.json();
        // Ask for contest A and then for B, and A's reply stops here: neither callback runs for
        // it.
        if (contestId != liveContestId_)
            return;
        if (record.isNull()) {
            whenFailed();
            return;
        }
        app_.data.liveContestData = decodeLiveContest(record);
        // Deferred through the loop, so whenDone runs after this handler has returned, whereas
        // whenFailed runs inside it.
        app_.loop.after(1ms, whenDone);
    };
    app_.api.get("/qna/liveContest/" + urlEncode(contestId), HeaderSet::StandardWithToken,
                 {app_.api.signIn(), onReply});
}

} // namespace pikora
