// The prize wheel's spin, frame by frame, as the screen shows it.
#include "scripts/rewards/spinWheel.h"

#include "support/testApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pikora::test {
namespace {

/// How far the wheel's picture is turned on the screen, in degrees from 0 to 360. It must turn about its middle.
std::optional<float> shownTurn(Stage& stage) {
    stage.compose(640);
    for (const DrawItem& item : stage.frame()) {
        const auto* picture = std::get_if<PictureArt>(&item.art->content);
        if (picture && picture->file.name.find("spinAnimationV3") != std::string::npos) {
            const Point middle = item.frame.center();
            EXPECT_NEAR(middle.x, 0, 0.5);
            EXPECT_NEAR(middle.y, 0, 0.5);
            const float degrees = std::atan2(item.transform.b, item.transform.a) * 180 / std::numbers::pi_v<float>;
            return std::fmod(degrees + 360, 360.F);
        }
    }
    return std::nullopt;
}

TEST(SpinWheel, SpeedsUpThenEasesToAStopWithoutAStutter) {
    TestApp test;
    const SpinWheel wheel(test.stage.scenes(), 600);
    bool ended = false;
    wheel.spin([&] { ended = true; });

    std::vector<float> steps;
    float turn = shownTurn(test.stage).value();
    EXPECT_EQ(turn, 0);
    for (Duration time = 0ms; time < 4750ms - Animator::frameTime; time += Animator::frameTime) {
        test.wait(Animator::frameTime);
        const float next = shownTurn(test.stage).value();
        steps.push_back(std::fmod(next - turn + 360, 360.F));
        turn = next;
    }
    EXPECT_FALSE(ended);
    test.wait(Animator::frameTime);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(shownTurn(test.stage).value(), 0, 0.01);

    const auto fastest = std::ranges::max_element(steps);
    EXPECT_LT(*fastest, 30) << "a wedge a frame would look like no turn at all";
    EXPECT_GT(fastest - steps.begin(), 20) << "it speeds up from rest";
    EXPECT_LT(steps.back(), 0.5F) << "it comes to rest gently";
    for (std::size_t frame = 1; frame < steps.size(); ++frame)
        EXPECT_NEAR(steps[frame], steps[frame - 1], 1) << "at frame " << frame;
}

} // namespace
} // namespace pikora::test
