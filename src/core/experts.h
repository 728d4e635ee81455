// Keeps `punditInfo`, the expert and streaming feed of each contest.
#pragma once

#include <string>

namespace pikora {

class App;

class Experts {
public:
    explicit Experts(App& app) : app_(app) {}

    /// A failure keeps the contest's earlier feed.
    void retrieveContestPunditData(const std::string& contestId);

private:
    App& app_;
};

} // namespace pikora
