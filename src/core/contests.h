// Keeps the contest list, `contestJSON`, and the odds digest that comes with it.
#pragma once

#include "model/contest.h"

namespace pikora {

class App;
struct Reply;

class Contests {
public:
    explicit Contests(App& app) : app_(app) {}

    /// Fetches the list, and again 30 s after each reply. Nothing stops such a chain, so every call adds one.
    /// `withEntries` shows the activity indicator, and fetches the user's entries after the reply.
    void retrieveContestData(bool withEntries = false);
    /// Fetches the brand account's finished contests into `historicalContestJSON`.
    void retrieveSettledContestData();

    /// The contests as last fetched: none before the first reply. The next poll replaces the list.
    std::span<const ContestPtr> listed() const;
    /// Flips `viewedDuringSession` of the current contest.
    void changeViewedStatus() const;

private:
    void onReply(const Reply& reply, bool withEntries);
    void store(ContestList contests);
    void fetchWhatGoesWith(const Contest& contest);

    App& app_;
};

} // namespace pikora
