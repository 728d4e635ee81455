/*
 * Runs the score poll against a scripted feed and checks how registered screen elements follow
 * their game. A test creates text objects, registers them under a game id, starts the poll, then
 * swaps the feed's answer with offer and waits 25 seconds for the next request to pick it up.
 * Elements change only through these replies and the animations that they start.
 */
#include "core/scores.h"

#include "core/settings.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

struct ScoreFeed : testing::Test, TestApp {
    /// Starts the poll, whose first reply has these games.
    void start(std::string_view games) {
        // The answer has to be in place before the poll starts, because its first request goes out
        // as part of this call and wait.
        offer(games);
        app.scores.retrieveScoreCenterInitial();
        wait();
    }
    void offer(std::string_view games) { http.answer(feed, concat(R"({"sportEvents":[)", games, "]}")); }
    Text text(std::string content) const { return stage.scenes().text(std::move(content), {}); }

    // Base classes are built before members, so app already exists when this reads its settings.
    const std::string feed = app.settings.scoreFeedServer;
};

TEST_F(ScoreFeed, DropsCancelledGamesAndOutlastsBadReplies) {
    start(R"({"id":1}, {"id":2,"status":"CANCELLED"}, {"id":3})");
    // Each reply takes 20 of the 25 seconds between requests. The final 20-second wait lets the
    // last one land before a fifth request is due, which gives four in all. None of the three may
    // wipe the games from the first reply, not even valid JSON without sportEvents.
    for (const Reply& reply : {offline(), ok("<html>"), ok("{}")}) {
        http.answer(feed, reply, 20s);
        wait(25s);
    }
    wait(20s);
    EXPECT_EQ(http.count(feed), 4);
    ASSERT_EQ(data.scoreCenterData.value().sportEvents.size(), 2U);
    EXPECT_EQ(data.scoreCenterData->sportEvents[1].id, "3");
}

TEST_F(ScoreFeed, FadesOnlyTheScoresThatChanged) {
    const Text away = text("7"), home = text("7"), gone = text("3"), removed = text("0");
    app.scores.registerScoreCenterElement("1", HomeScore{removed});
    app.scores.registerScoreCenterElement("1", AwayScore{away});
    app.scores.registerScoreCenterElement("1", HomeScore{home});
    app.scores.registerScoreCenterElement("2", HomeScore{gone});
    // The registration for this text stays behind, so the update of game 1 meets an element that
    // no longer exists and has to pass over it.
    removed.remove();
    start(R"({"id":1,"awayScore":14,"homeScore":7})");

    // A changed score fades out, swaps its text at 750 ms while invisible, and fades in over the
    // next 300 ms. Home stays at 7 and never fades; gone belongs to game 2, which the feed lacks,
    // and keeps its 3.
    wait(749ms);
    EXPECT_EQ(away.text(), "7");
    EXPECT_EQ(away.alpha(), 0);
    EXPECT_EQ(home.alpha(), 1);
    wait(1ms);
    EXPECT_EQ(away.text(), "14");
    wait(300ms);
    EXPECT_EQ(away.alpha(), 1);
    EXPECT_EQ(gone.text(), "3");
}

TEST_F(ScoreFeed, ShowsBothScoresOnceAGameHasStarted) {
    // The text reads 0 before and after, so the game's start, not a changed score, has to make it
    // visible.
    const Text scoreless = text("0").setAlpha(0);
    app.scores.registerScoreCenterElement("1", HomeScore{scoreless});
    start(R"({"id":1,"status":"PRE_GAME","awayScore":0,"homeScore":0})");
    wait(2s);
    EXPECT_EQ(scoreless.alpha(), 0);

    offer(R"({"id":1,"status":"ACTIVE","awayScore":7,"homeScore":0})");
    wait(25s);
    EXPECT_EQ(scoreless.alpha(), 1);
}

TEST_F(ScoreFeed, FollowsAGameFromItsStartToItsEnd) {
    const Text status = text("7:05 pm").setY(80), icon = text("LIVE").setAlpha(0);
    // The 20 is the y position that the text takes once the game is under way; before that it
    // stays at 80.
    app.scores.registerScoreCenterElement("1", GameStatusText{status, 20});
    app.scores.registerScoreCenterElement("1", LiveMark{icon});
    start(R"({"id":1,"status":"PRE_GAME"})");
    wait(1s);
    EXPECT_EQ(status.text(), "7:05 pm");
    EXPECT_EQ(status.y(), 80);

    offer(R"({"id":1,"status":"ACTIVE","league":"NFL","period":2,"gameClockMinutes":12,"gameClockSeconds":9})");
    wait(25s);
    EXPECT_EQ(status.text(), "12:09 2nd");
    EXPECT_EQ(status.y(), 20);
    EXPECT_EQ(icon.alpha(), 1);

    offer(R"({"id":1,"status":"COMPLETE"})");
    wait(25s);
    EXPECT_EQ(status.text(), "FINAL");
    EXPECT_EQ(icon.alpha(), 0);
}

TEST_F(ScoreFeed, LetsAGlowPulseUntilItsGameEnds) {
    const Text glow = text("glow");
    int beats = 0;
    // Each leg lasts one second and starts the next on completion, so the pulse never ends by
    // itself. Odd beats fade to 0, even ones to 1.
    const std::function<void()> pulse = [&] {
        glow.animate({.time = 1s, .alpha = ++beats % 2 == 0 ? 1 : 0, .onComplete = pulse});
    };
    pulse();
    wait(500ms);
    app.scores.registerScoreCenterElement("1", LiveMark{.element = glow, .pulsing = true});
    start(R"({"id":1,"status":"ACTIVE"})");
    offer(R"({"id":1,"status":"COMPLETE"})");
    // The glow stays live until this poll's reply, about 25 one-second beats, hence the bound of
    // 20 below. Afterwards the count must stand still.
    wait(25s);
    const int beatsWhileLive = beats;
    wait(10s);
    EXPECT_GT(beatsWhileLive, 20);
    EXPECT_EQ(beats, beatsWhileLive);
    EXPECT_EQ(glow.alpha(), 0);
}

} // namespace
} // namespace pikora::test
