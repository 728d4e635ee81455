/*
 * Checks how friends, live contest and expert data react to failed or late replies. The three
 * differ on purpose of their data: a network error empties the friends, an expert feed outlives
 * it, and a contest reply counts only if it concerns the contest asked for last.
 */
#include "core/standings.h"

#include "core/experts.h"
#include "core/friends.h"
#include "core/screenCalls.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(Friends, GarbageKeepsThemAndANetworkErrorEmptiesThem) {
    TestApp test({.token = "t"});
    int redraws = 0;
    test.app.screenCalls.populateFriendsScroller.subscribe({test.app, [&] { ++redraws; }});

    // The rounds build on each other: the friend from the first survives the unreadable second and
    // goes with the network error in the third. Two calls a round still add up to a single redraw.
    const std::pair<Reply, std::size_t> steps[] = {{ok(R"({"friends": [{}]})"), 1}, {ok("<html>"), 1}, {offline(), 0}};
    for (const auto& [reply, friends] : steps) {
        test.http.answer("/qna/friends", reply);
        test.app.friends.retrieveUserFriends(true);
        test.app.friends.retrieveUserFriends(false);
        test.wait();
        EXPECT_EQ(test.data.friendsInfo.friends.size(), friends);
    }
    EXPECT_EQ(redraws, 1);
}

TEST(Standings, ASlowReplyAboutAnEarlierContestIsDropped) {
    TestApp test({.token = "t"});
    // The first contest answers two seconds late, after the second is already stored, and must not
    // overwrite it. The slash in a/b is sent as %2F, so the id remains one path segment.
    test.http.answer("/liveContest/first", R"({"totalEntries": 1})", 2s);
    test.http.answer("/liveContest/a%2Fb", R"({"totalEntries": 2})");
    test.app.standings.retrieveLiveContestData("first");
    test.app.standings.retrieveLiveContestData("a/b");
    test.wait(3s);
    EXPECT_EQ(test.data.liveContestData.value().totalEntries, 2);
}

TEST(Experts, AFailureKeepsTheContestsFeed) {
    TestApp test;
    // The good reply must come first, since the empty body and the network error are then measured
    // against the feed it stored under c1.
    for (const Reply& reply : {ok(R"({"gameExperts": [{"label": "FEATURED"}]})"), ok(""), offline()}) {
        test.http.answer("/feeds/c1", reply);
        test.app.experts.retrieveContestPunditData("c1");
        test.wait();
        EXPECT_TRUE(test.data.punditInfo.at("c1").gameExperts.at(0).isFeatured());
    }
}

} // namespace
} // namespace pikora::test
