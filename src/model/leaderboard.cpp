/*
 * Turns the server's JSON for both leaderboards into rows, reading the two through the same helper
 * and keeping the rows in the order in which they were sent.
 */
#include "model/leaderboard.h"

#include "base/lists.h"
#include "model/wire.h"

namespace pikora {
namespace {

Leaderboard decodeLeaderboard(const Json& json) {
    Leaderboard board;
    for (const Json& row : json["allTime"].items()) {
        // The fallback rank is worked out before the row is appended, so a row without a rank that
        // follows two others gets 2 + 1 = 3.
        board.allTime.push_back({.userName = textOf(row["userName"]),
                                 .urlId = textOf(row["urlId"]),
                                 .rank = row["rank"].integer().value_or(countOf(board.allTime) + 1),
                                 .avatarUploaded = row["avatarUploaded"].isTrue(),
                                 .amount = row["amount"].integer().value_or(0),
                                 .points = row["points"].integer().value_or(0)});
    }
    return board;
}

} // namespace

LeaderboardData decodeLeaderboardData(const Json& json) {
    return {.winningsLeaderboard = decodeLeaderboard(json["winningsLeaderboard"]),
            .pointsLeaderboard = decodeLeaderboard(json["pointsLeaderboard"])};
}

} // namespace pikora
