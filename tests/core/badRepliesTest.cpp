// Whatever a server answers, and to whichever request, the app goes on.
#include "base/log.h"
#include "core/account.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/entries.h"
#include "core/experts.h"
#include "core/images.h"
#include "core/navigation.h"
#include "core/odds.h"
#include "core/packs.h"
#include "core/standings.h"
#include "core/wheel.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

/// Every name that the replies are read by holds `value`.
std::string everyFieldAs(const std::string& value) {
    // The value is pasted in as raw JSON, so a string must bring its own quotes, and a nested call
    // yields objects within objects.
    Lines fields;
    for (const std::string& name :
         split("payload id urlId questions parts stats criteriaPayouts slips answers sportEvents odds events outrights "
               "friends results version leaderBoardInfo money allTime winningsLeaderboard participants balance "
               "dateOfBirth refreshRate count expireDate success errors states imageUrl startTime",
               ' '))
        fields.push_back(concat('"', name, "\":", value));
    return "{" + join(fields, ",") + "}";
}

Lines badBodies() {
    // Deep enough to exhaust the stack of a parser that recurses once per level. Both deep bodies
    // are well-formed, so nesting is their sole difficulty. The object form takes 11 bytes to open
    // and one to close each level, about 1.2 million bytes in all.
    constexpr std::size_t depth = 100'000;
    std::string deepObject;
    for (std::size_t level = 0; level < depth; ++level)
        deepObject += R"({"payload":)";
    return {
        "",
        "<html>Bad \xFF gateway</html>",
        R"({"payload": [{"id": )",
        "7",
        "{}",
        R"([null, 1, "a", [], {}])",
        everyFieldAs(R"("../text")"),
        everyFieldAs("-1e300"),
        everyFieldAs(everyFieldAs("[null]")),
        everyFieldAs("[" + everyFieldAs("[{}, 7]") + "]"),
        std::string(depth, '[') + std::string(depth, ']'),
        deepObject + "1" + std::string(depth, '}'),
    };
}

/// The requests of the core that a start does not send by itself.
void askForEverything(App& app) {
    app.account.retrieveUserInfo();
    app.account.downloadPlayerImage();
    app.account.retrieveVersionNumber();
    app.account.resetUserWinnings();
    app.account.createAccount({});
    app.account.updateAccount({});
    app.account.linkLumioAccount({});
    app.entries.retrieveUserData({.force = true});
    app.contests.retrieveSettledContestData();
    app.packs.downloadContestAssetPack("c1");
    app.experts.retrieveContestPunditData("c1");
    app.standings.retrieveLiveContestData("c1");
    app.campaigns.getPrizeWheelCampaign();
    app.odds.retrieveXSellInfo();
    app.wheel.getUserStreak();
    app.wheel.getUserTokens();
    app.wheel.getCanSpin();
    app.wheel.getPrizeWheelSeen();
    app.wheel.didUserCompleteProfile();
    app.wheel.markOnboardedAsSeen();
    app.images.grabAvatar(app.stage.scenes().image("images/placeholderImage.png"), "u2");
}

TEST(BadReplies, LeaveTheAppRunningAndAbleToRecover) {
    for (const std::string& body : badBodies()) {
        for (const int status : {200, 500}) {
            // Shortens the body, since the deep ones would bury a failure message.
            SCOPED_TRACE(concat(status, ' ', firstBytes(body, 40)));
            TestApp test({.token = "t1"});
            test.http.answer("", Reply{.status = status, .response = body});
            test.data.userUrlId = "u1";
            // Gives an empty but present list. The entries request waits until a contest list
            // exists, so without this it might not be sent before a good list came.
            test.data.contestJSON.emplace();
            test.app.start();
            test.phone.reportLocation(Position{40.2, -74.7});
            askForEverything(test.app);
            test.wait(3s);
            // No failed request may leave the busy indicator up.
            EXPECT_FALSE(test.dialogs.busy);
            // Neither a garbled reply nor a 500 may sign the user out.
            EXPECT_EQ(test.data.userToken, "t1");

            // From here the contest list alone gets a good answer. Thirty seconds cover its next
            // poll, so the contest must turn up without a restart or a new call.
            test.http.answer("", offline());
            test.http.answer("/edge/qna/contests", R"({"payload": [{"id": "c1", "state": "OPEN"}]})");
            test.wait(30s);
            EXPECT_TRUE(findContest(test.app.contests.listed(), "c1"));
        }
    }
}

TEST(BadReplies, NeverReachTheLogRawOrFloodIt) {
    std::string many = "[";
    // The escapes are still plain text in the body. They become a real escape character and line
    // break when the JSON is decoded, which is when they could clear a terminal or forge a log
    // line.
    for (int item = 0; item < 5'000; ++item)
        many += R"({"count":"\u001b[2J\nforged"},)";
    // Closes the array with a number, which also uses up the comma left by the last item.
    many += "1]";
    for (const std::string& body : {many, everyFieldAs(R"("\u001b]0;owned\u0007\r\nApp Event: forged")")}) {
        TestApp test({.token = "t1"});
        test.http.answer("", body);
        test.app.start();
        askForEverything(test.app);
        test.wait(3s);
        // A log line per bad item would give at least 5,000.
        EXPECT_LT(test.logLines.size(), 1000U);
        for (const std::string& line : test.logLines) {
            // Allows 30 bytes beyond the limit, and prints just the start of an offending line.
            EXPECT_LE(line.size(), maxLogLine + 30) << firstBytes(line, 80);
            EXPECT_FALSE(std::ranges::any_of(line, [](char c) { return c == '\n' || c == '\r' || c == '\x1B'; }))
                << firstBytes(line, 80);
        }
    }
}

} // namespace
} // namespace pikora::test
