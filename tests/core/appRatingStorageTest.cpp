/*
 * Simulates contest entries and restarts and checks when the app asks for a rating. Android cases
 * look for the in-app overlay, while the iPhone case counts review requests to the phone's
 * dialogs. The Android cases share one app, so a second storage object that loads its saved data
 * stands for the next run.
 */
#include "core/appRatingStorage.h"

#include "core/navigation.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

struct RatingTest : testing::Test {
    RatingTest() {
        test.showBlankScene(screens::main);
        test.addBlankScreens({screens::ratingAppOverlay});
    }

    // Checks for a due prompt and clears it away again. The overlay is hidden and given a second
    // to go, so that the next call can't mistake a leftover for a new prompt.
    bool prompts(AppRatingStorage& rating) {
        rating.checkForAppRatingLaunch();
        test.wait(1s);
        const bool shown = test.app.navigation.currentOverlay() == screens::ratingAppOverlay;
        test.app.navigation.hideOverlay();
        test.wait(1s);
        return shown;
    }
    /// Enters that many contests, and answers after which of them, from 1, the prompt came.
    std::vector<int> enter(AppRatingStorage& rating, int entries) {
        std::vector<int> prompted;
        for (int entry = 1; entry <= entries; ++entry) {
            rating.incrementEntryCount();
            if (prompts(rating))
                prompted.push_back(entry);
        }
        return prompted;
    }
    // Carries over just what was saved, because the new object starts from loadSaveData() on the
    // same app.
    AppRatingStorage restarted() {
        AppRatingStorage rating(test.app);
        rating.loadSaveData();
        return rating;
    }

    TestApp test;
};

TEST_F(RatingTest, AndroidAsksAtEveryDueCountUntilItIsAnswered) {
    AppRatingStorage& rating = test.app.rating;
    EXPECT_EQ(enter(rating, 23), (std::vector{3, 13, 23}));
    EXPECT_TRUE(prompts(rating)) << "closing the overlay is no answer";

    rating.thumbsUp();
    AppRatingStorage nextRun = restarted();
    EXPECT_EQ(enter(nextRun, 10), std::vector<int>{});
}

TEST_F(RatingTest, MaybeLaterHoldsForTheRunAndUntilTheNextDueCount) {
    AppRatingStorage& rating = test.app.rating;
    enter(rating, 3);
    rating.declineReview();

    AppRatingStorage nextRun = restarted();
    EXPECT_FALSE(prompts(nextRun));
    // The saved count is 3 here, so the tenth further entry makes 13, the next due count.
    EXPECT_EQ(enter(nextRun, 10), std::vector{10});
    // The object that was declined stays quiet even over ten more entries, unlike the restarted
    // one.
    EXPECT_EQ(enter(rating, 10), std::vector<int>{});
}

TEST(Rating, TheStoreIsAskedOncePerDueCountWhateverWasAnswered) {
    TestApp test({.device = iphone});
    test.preferences.set({{"contestCount", 13}, {"thumbsUp", true}});
    test.app.rating.loadSaveData();
    test.app.rating.checkForAppRatingLaunch();
    // The second check at the same count of 13 must not ask again. The stored thumbsUp doesn't
    // prevent the first.
    test.app.rating.checkForAppRatingLaunch();
    EXPECT_EQ(test.dialogs.reviewRequests, 1);
}

} // namespace
} // namespace pikora::test
