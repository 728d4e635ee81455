// Keeps `leaderboardData` and `liveContestData`: how all players stand, for all time and in one contest.
#pragma once

#include "base/lifetime.h"

#include <string>

namespace pikora {

class App;

class Standings {
public:
    explicit Standings(App& app) : app_(app) {}

    void retrieveLeaderboardData();
    /// `whenDone` runs once the record is stored, `whenFailed` if there is none. A late reply about another contest
    /// than the one last asked for is dropped.
    void retrieveLiveContestData(const std::string& contestId, Callback<> whenDone = {}, Callback<> whenFailed = {});

private:
    App& app_;
    std::string liveContestId_;
};

} // namespace pikora
