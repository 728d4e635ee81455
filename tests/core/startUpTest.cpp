/*
 * Starts the app on fake devices and checks its first requests, poll periods, first screen,
 * staging choice, resume behaviour and background. Keychain, preferences, files and scripted
 * answers must be set before start, which reads them and sends the first requests before it
 * returns. Later effects appear as the test moves the clock with wait.
 */
#include "core/navigation.h"
#include "core/screenCalls.h"
#include "core/settings.h"
#include "engine/inspect.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

/// Each request so far as its path and the names of its headers.
Lines requestsOf(const TestApp& test) {
    // Cutting off the server's length assumes that each address begins with it. Header values are
    // left out, so a comparison covers only which headers were sent.
    Lines lines;
    for (const Request& request : test.http.sent()) {
        std::string& line = lines.emplace_back(request.url.substr(server.size()));
        for (const auto& [name, value] : request.headers)
            line += " " + name;
    }
    return lines;
}

TEST(StartUp, AsksInOrderAndWithoutTheStoredToken) {
    TestApp test;
    test.keychain.set("userToken", "t1");
    test.app.start();

    const std::string standard = " Content-Type Accept-Language Accept";
    // There is no wait after start, so these requests belong to the call itself. The list compares
    // in order, and no entry has a token header although one is in the keychain.
    EXPECT_EQ(requestsOf(test),
              (Lines{"/scores/", "/cdn/odds.json" + standard, "/state" + standard, "/country" + standard,
                     "/edge/qna/leaderboard" + standard, "/edge/qna/opklobby" + standard, "/edge/qna/contests"}));
    // Campaigns are first asked for exactly two seconds after the start; the two waits pin both
    // sides of that moment.
    test.wait(1999ms);
    EXPECT_EQ(test.http.count("campaigns.json"), 0);
    test.wait(1ms);
    EXPECT_EQ(test.http.count("campaigns.json"), 1);
}

TEST(StartUp, PollsKeepTheirPeriodsForTenMinutes) {
    TestApp test;
    // An empty pattern matches every address, so each poll gets a parsable reply.
    test.http.answer("", "{}");
    test.app.start();
    test.wait(10min);

    // Both ends of the ten minutes count. Scores every 25 s give 600 / 25 + 1 = 25 requests,
    // contests every 30 s give 21, odds every 5 min give 3, and campaigns are fetched once.
    EXPECT_EQ(test.http.count("/scores/"), 25);
    EXPECT_EQ(test.http.count("/edge/qna/contests"), 21);
    EXPECT_EQ(test.http.count("odds.json"), 3);
    EXPECT_EQ(test.http.count("campaigns.json"), 1);
}

TEST(StartUp, AStoredTokenLeadsToTheLoadingScreenAndNoneToTheSplash) {
    for (const bool stored : {true, false}) {
        TestApp test;
        test.addBlankScreens({screens::loading, screens::splash});
        if (stored)
            test.keychain.set("userToken", "secret-token");
        test.preferences.set({{"userImageIndex", 4}});
        test.files.write({"old.png", Folder::Temporary}, "picture");
        test.app.start();
        // Checked before any wait: start itself clears pictures left over in the temporary folder.
        EXPECT_FALSE(test.files.exists({"old.png", Folder::Temporary}));
        test.wait(1s);

        EXPECT_EQ(test.app.navigation.currentScene().name, (stored ? screens::loading : screens::splash).name);
        // The saved picture index and the location request depend on the token. Without one the
        // index stays 0 despite the stored 4, and no location is asked for.
        EXPECT_EQ(test.data.userImageIndex, stored ? 4 : 0);
        EXPECT_EQ(test.phone.locationRequests, stored ? 1 : 0);
        EXPECT_FALSE(test.logged("secret-token"));
    }
}

TEST(StartUp, OnlyAndroidHasAStagingBuildAndABackKey) {
    const struct {
        platform::Device device;
        bool debug, staging;
    } cases[] = {{android, true, true}, {android, false, false}, {iphone, true, false}};
    for (const auto& [device, debug, staging] : cases) {
        TestApp test;
        test.bridge.debug = debug;
        // A second app is built over the same fakes because the server list and the device vary.
        // The one inside TestApp is never started, so the count of one below belongs to this app.
        App app(test.loop, test.log, test.as(device), test.stage,
                {.serverList = {"http://staging", "http://production"}});
        app.start();
        EXPECT_EQ(test.http.count(staging ? "http://staging/state" : "http://production/state"), 1);
        // A debug build alone does not decide this: the iPhone case is debug too and still uses
        // the production address.
        EXPECT_EQ(app.data.onStaging, staging);

        test.phone.backKey();
        test.wait(25ms);
        EXPECT_EQ(test.bridge.callsTo("sentAppToBackground").size(), device.isAndroid() ? 1U : 0U);
    }
}

TEST(StartUp, ResumingRefreshesWhatTheCurrentScreenShows) {
    // Counts that a case leaves out stay 0 and are checked as such: the faq screen, for example,
    // refreshes campaigns only.
    const struct {
        platform::Device device;
        ScreenName scene;
        int entries = 0, contests = 0, linksRead = 0;
    } cases[] = {
        {.device = android, .scene = screens::results, .entries = 1},
        {.device = android, .scene = screens::main, .contests = 1},
        {.device = iphone, .scene = screens::main, .contests = 1, .linksRead = 1},
        {.device = iphone, .scene = screens::faq},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.scene.name);
        TestApp test({.device = one.device, .token = "t1"});
        int linksRead = 0;
        test.app.screenCalls.checkforDeeplink.subscribe({test.app, [&] { ++linksRead; }});
        test.app.start();
        test.showBlankScene(one.scene);
        // Start-up traffic, including the campaigns request at two seconds, must be over before
        // the record is cleared, or it would be counted as caused by the resume.
        test.wait(5s);
        test.http.forget();

        test.phone.systemEvent(SystemEvent::ApplicationSuspend);
        test.phone.systemEvent(SystemEvent::ApplicationResume);
        test.wait(1s);
        EXPECT_EQ(test.http.count("campaigns.json"), 1);
        EXPECT_EQ(test.http.count("/qna/userEntries"), one.entries);
        EXPECT_EQ(test.http.count("/edge/qna/contests"), one.contests);
        EXPECT_EQ(linksRead, one.linksRead);
    }
}

TEST(StartUp, TheBackgroundDriftsThereAndBack) {
    TestApp test;
    test.app.start();
    // The middle one: at the size of a fake picture, the first is off the screen.
    const Object shape = inspect(test.stage.background()).at(0).object;
    // Each way takes 20 seconds, sampled every 10, beginning at once. The middle sample is
    // halfway: x = (288 + 192) / 2 = 240 and y = (456 + 627) / 2 = 541.5.
    for (const Point expected : {Point{288, 456}, {240, 541.5F}, {192, 627}, {240, 541.5F}, {288, 456}}) {
        EXPECT_NEAR(shape.x(), expected.x, 1);
        EXPECT_NEAR(shape.y(), expected.y, 1);
        test.wait(10s);
    }
}

} // namespace
} // namespace pikora::test
