// The token drop, on screens of other shapes and with more tokens than the demo gives.
#include "scripts/rewards/tokenDrop.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pikora::test {
namespace {

constexpr Size slot{300, 44};

/// Tokens that fall from the top of `area` through a slot a third of the way up, and the counts that it heard.
struct Drop {
    Drop(TestApp& test, Rect area, int tokens)
        : drop(std::make_unique<TokenDrop>(
              test.app, test.stage.scenes().group(),
              TokenDropOptions{.tokens = tokens,
                               .area = area,
                               .slot = Rect::around({area.centerX(), area.bottom() - 0.36F * area.height}, slot),
                               .onArrival = [this](int arrived) { arrivals.push_back(arrived); }})) {}
    Drop(const Drop&) = delete;
    Drop& operator=(const Drop&) = delete;

    std::vector<int> arrivals;
    std::unique_ptr<TokenDrop> drop;
};

TEST(TokenDrop, EveryTokenReachesTheFloorOnceWhateverTheScreen) {
    // Many tokens pile up on the ramps and on each other; a tall phone, a wide tablet and a narrow slot-wide screen.
    for (const Rect area : {Rect{0, 0, 640, 1140}, Rect{-150, 0, 940, 1140}, Rect{0, -200, 640, 1540}}) {
        TestApp test;
        Drop drop(test, area, 40);
        test.wait(3500ms);
        EXPECT_LT(drop.arrivals.size(), 4U) << "none falls before its second";
        test.wait(60s);
        std::vector<int> expected(40);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(drop.arrivals, expected) << area.width << "x" << area.height;
    }
}

TEST(TokenDrop, DropsAndCountsNothingOnceItHasGone) {
    TestApp test;
    Drop drop(test, {0, 0, 640, 1140}, 10);
    test.wait(2500ms);
    drop.drop.reset();
    const auto counted = drop.arrivals.size();
    test.wait(30s);
    EXPECT_EQ(drop.arrivals.size(), counted);
}

} // namespace
} // namespace pikora::test
