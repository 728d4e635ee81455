/*
 * Feeds address lookups and phone positions to the location code and checks who may enter a
 * contest or see an offer, and how the onboarding step ends. Two states are kept, one from the
 * address lookup and one from the geocoded position. The step moves on to the notification screen
 * after a fix, a refusal or a timeout.
 */
#include "core/location.h"

#include "core/navigation.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

constexpr Position seattle{47.60621, -122.33207};

struct LocationTest : testing::Test, TestApp {
    void openLocationStep() {
        addBlankScreens({screens::confirmNotification});
        showBlankScene(screens::confirmLocation);
        location.acceptLocation();
    }

    // Bound after the TestApp base is built, so app already exists.
    Location& location = app.location;
};

TEST_F(LocationTest, EntryWaitsForTheAddressLookupAndSurvivesItsFailure) {
    // The body names a state, but the status is 500, so WA must not be taken over. The state
    // becomes TX instead.
    http.answer("/state", {.status = 500, .response = "WA"});
    location.retrieveMaxMindLocation();
    location.retrieveMaxMindCountry();
    // Both lookups are still open, so entry is refused for now.
    EXPECT_FALSE(location.checkLocationValidity());

    wait();
    EXPECT_EQ(data.maxMindState, "TX");
    EXPECT_TRUE(location.checkLocationValidity());
}

TEST_F(LocationTest, OffersFollowTheAddressAndContestsEitherState) {
    http.answer("/state", "CO");
    location.retrieveMaxMindLocation();
    wait();
    data.geocodioState = "NJ";
    EXPECT_TRUE(location.checkXSellValidity());
    EXPECT_FALSE(location.checkPokerXSellValidity());

    // The user counts as being in CO by address and in NJ by position. An empty list admits
    // everyone; otherwise one of the two states must be in it, so restricted names the states that
    // may enter.
    const std::pair<Lines, bool> cases[] = {{{}, true}, {{"CO"}, true}, {{"PA", "NJ"}, true}, {{"PA"}, false}};
    for (const auto& [states, eligible] : cases) {
        Contest contest;
        contest.restricted = states;
        EXPECT_EQ(location.isUserEligible(contest), eligible);
    }
}

TEST_F(LocationTest, OnlyTheFirstFixIsGeocodedAndPosted) {
    http.answer("/reverse", R"({"results": [{"address_components": {"state": "WA", "country": "US"}}]})");
    openLocationStep();
    for (int fix = 0; fix < 2; ++fix) {
        phone.reportLocation(seattle);
        wait(1s);
    }

    // Coordinates are rounded to four decimals, -122.33207 to -122.3321, both in the query and in
    // the posted body.
    EXPECT_EQ(http.count("/v1.4/reverse?q=47.6062,-122.3321&api_key="), 1);
    ASSERT_EQ(http.count("/updateUserLocation"), 1);
    EXPECT_EQ(http.sent("/updateUserLocation")[0].body, R"({"lat":"47.6062","lon":"-122.3321"})");
    EXPECT_EQ(app.navigation.currentScene(), screens::confirmNotification);
    // The position in WA raises the alert, but the step still goes on.
    ASSERT_EQ(dialogs.alerts.size(), 1U);
    EXPECT_EQ(dialogs.alerts[0].title, "Invalid Location");
}

TEST_F(LocationTest, ARefusalEndsTheStepAndTheTracking) {
    openLocationStep();
    phone.reportLocation(std::nullopt);
    // Comes after the refusal, and must not turn it into an acceptance.
    phone.reportLocation(seattle);
    wait(1s);

    EXPECT_FALSE(data.locationAccepted);
    EXPECT_EQ(app.navigation.currentScene(), screens::confirmNotification);
}

TEST_F(LocationTest, AndroidWaitsTwoSecondsForAFix) {
    openLocationStep();
    // One millisecond before the limit, the step must still be open.
    wait(1999ms);
    EXPECT_EQ(app.navigation.currentScene(), screens::confirmLocation);
    wait(1s);
    EXPECT_EQ(app.navigation.currentScene(), screens::confirmNotification);
}

TEST(LocationOnIos, TheStepEndsEvenIfThePhoneNeverAnswers) {
    TestApp test({.device = iphone});
    test.addBlankScreens({screens::confirmNotification});
    test.showBlankScene(screens::confirmLocation);
    test.app.location.acceptLocation();
    // An iPhone gets more time: the step is still open after 10 seconds and must be over after 21.
    test.wait(10s);
    EXPECT_EQ(test.app.navigation.currentScene(), screens::confirmLocation);
    test.wait(11s);
    EXPECT_EQ(test.app.navigation.currentScene(), screens::confirmNotification);
}

} // namespace
} // namespace pikora::test
