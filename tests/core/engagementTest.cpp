/*
 * Sends analytics and engagement events and compares the exact calls that reach the bridge.
 * Analytics are reported at once, whereas engagement events wait 25 ms and read the user's figures
 * at the end of that delay. The clock is simulated, so timestamps and delays can be checked to the
 * second and millisecond.
 */
#include "core/engagement.h"

#include "core/analytics.h"
#include "model/contest.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(Analytics, ReportsToTheBridgeAndTheLog) {
    // Analytics reach the bridge even in the simulator, unlike the engagement events below.
    TestApp test({.device = simulator});
    // No user is known yet, so the call carries null in place of the id.
    test.app.analytics.report("early");
    test.data.userUrlId = "u1";
    test.wait(5s);
    test.app.analytics.report("accountSelect");
    test.app.analytics.reportAnalytics("watchLive", "stream", "u1", 7);

    EXPECT_EQ(test.bridge.calls,
              (Lines{R"(reportAnalytics["userAction","early",null,1700000000])",
                     R"(reportAnalytics["userAction","accountSelect","u1",1700000005])", "reportWatchLive[]"}));
    EXPECT_TRUE(test.logged("watchLive stream u1 7"));
}

TEST(Engagement, ReadsTheUsersFiguresWhenTheEventGoesOutAndLeavesOutTheUnknown) {
    TestApp test;
    // Goes out before any figure is known: the balance is sent as 0, and privacy and rank are left
    // out.
    test.app.engagement.sharePicksBraze();
    test.wait(25ms);
    test.app.engagement.useSpinBraze();
    test.app.engagement.setCustomUserAttributeBraze();
    // One millisecond short of the delay. The figures set next must still appear in both events,
    // though these were requested earlier.
    test.wait(24ms);
    test.data.userBalance = "1,250.50";
    test.data.isPrivate = false;
    // The ranks differ to show that my_rank comes from the money board, 9, and not from points.
    test.data.leaderBoardInfo = LeaderBoardInfo{.money = {{.rank = 9}}, .points = {{.rank = 4}}};
    // Held in cents, so 123450 goes out as "1,234.50".
    test.data.freeBetBalance = 123450;
    test.data.maxMindState = "NJ";
    test.data.userName = "ada";
    test.wait(1ms);

    const std::string figures = R"({"account_balance":"1,250.50","private_account":false,"my_rank":9,)";
    EXPECT_EQ(test.bridge.calls,
              (Lines{R"(logCustomEventBraze["share_picks",{"account_balance":0,"picks_shared":true}])",
                     R"(logCustomEventBraze["freespin_used",)" + figures + R"("natural_scroll":false}])",
                     "setCustomUserAttributeBraze[" + figures +
                         R"("state":"NJ","natural_scroll":false,"free_bet":"1,234.50","username":"ada"}])"}));
}

TEST(Engagement, AnEntryIsReportedToBothServices) {
    TestApp test;
    test.app.engagement.contestEntered(
        {.id = "c1",
         .displayName = "Week 1",
         .league = "NFL",
         .startTime = 5000,
         .sweepstakes = true,
         .criteriaPayouts = {{.payoutAmount = 500, .count = 2}, {.payoutAmount = 1000, .count = 1}}});
    test.wait(25ms);

    EXPECT_EQ(test.bridge.calls,
              (Lines{R"(logCustomEventBraze["entered_contest",{"contest_id":"c1","competition":"NFL",)"
                     R"("event_name":"Week 1","prize":20,"contest_date":5000}])",
                     R"(appsflyer["entered contest"])"}));
}

TEST(Engagement, NothingGoesOutInTheSimulatorOrWithoutABridge) {
    for (const TestOptions& options : {TestOptions{.device = simulator}, {.device = iphone, .hasBridge = false}}) {
        TestApp test(options);
        test.app.engagement.contestEntered({});
        test.app.engagement.setCustomUserAttributeBraze();
        test.wait(1s);
        EXPECT_EQ(test.bridge.calls, Lines{});
    }
}

} // namespace
} // namespace pikora::test
