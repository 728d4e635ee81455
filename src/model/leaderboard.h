// The all-time leaderboards of winnings and of points.
#pragma once

#include "base/json.h"
#include "model/money.h"

namespace pikora {

struct LeaderboardRow {
    std::string userName;
    std::string urlId;
    /// The row's place in its list, from 1, where the server sent no rank.
    std::int64_t rank = 0;
    bool avatarUploaded = false;
    /// In a winnings row.
    Cents amount = 0;
    /// In a points row.
    std::int64_t points = 0;
};

struct Leaderboard {
    /// In rank order.
    std::vector<LeaderboardRow> allTime;
};

struct LeaderboardData {
    Leaderboard winningsLeaderboard;
    Leaderboard pointsLeaderboard;
};

LeaderboardData decodeLeaderboardData(const Json& json);

} // namespace pikora
