/*
 * Checks the prize wheel's spin count and its introduction, which is tracked both on the server
 * and in a file on the phone. The app fetches or marks something over scripted HTTP, and the test
 * waits before reading the result from data, dialogs or navigation.
 */
#include "core/wheel.h"

#include "core/navigation.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(Wheel, SpinsSurviveANetworkErrorButNotARefusal) {
    TestApp test({.token = "t"});
    // A refusal sets the spins to 0 and ignores the 9 in its body, while a network error keeps the
    // 3. The expiry survives both; its milliseconds fall in March, so month counts from 1.
    const std::pair<Reply, int> steps[] = {{ok(R"({"count": 3, "expireDate": 1710500000000})"), 3},
                                           {offline(), 3},
                                           {{.status = 404, .response = R"({"count": 9})"}, 0}};
    for (const auto& [reply, spins] : steps) {
        test.http.answer("/spin-tokens", reply);
        test.app.wheel.getUserTokens();
        test.wait();
        EXPECT_EQ(test.data.spinTokens, spins);
        EXPECT_EQ(test.data.expiryDate.value().month, 3);
    }
}

TEST(Wheel, TheIntroductionOverTheLobbyClosesOnlyOnceTheServerAgrees) {
    TestApp test({.token = "t"});
    test.showBlankScene(screens::main);
    test.addBlankScreens({screens::prizeWheelOnboarding});
    test.app.navigation.showOverlay(screens::prizeWheelOnboarding);
    test.data.prizeWheelComesFromLobby = true;

    // The refusal has to come first, since the overlay must still be open for the agreeing reply
    // to close it.
    for (const bool success : {false, true}) {
        test.http.answer("/mark-onboarded", Json::object({{"success", success}}).dump());
        test.app.wheel.markOnboardedAsSeen();
        // Busy shows as soon as the call is made and goes whichever way the server answers.
        EXPECT_TRUE(test.dialogs.busy);
        test.wait(1s);
        EXPECT_FALSE(test.dialogs.busy);
        EXPECT_EQ(!test.app.navigation.currentOverlay(), success);
    }
}

TEST(Wheel, ThePhoneRemembersTheIntroduction) {
    TestApp test;
    // Asking for the first time also writes the file, with the answer false.
    EXPECT_FALSE(test.app.wheel.checkUserOnboarded());
    EXPECT_EQ(test.files.read({"onboardingTable.txt", Folder::Documents}), R"({"isOnboarded":false})");
    test.app.wheel.markLocalOnbardingAsSeen();
    EXPECT_TRUE(test.app.wheel.checkUserOnboarded());
}

} // namespace
} // namespace pikora::test
