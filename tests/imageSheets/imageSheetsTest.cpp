/*
 * Checks the sheet descriptors against known figures: how many frames each has, which number a
 * frame name leads to, and where chosen frames lie in the picture. Frame numbers start at 1
 * throughout, and a name that is not in the sheet gives no number. The last test reads the
 * rotations of a whole animation and checks that its speed changes gently.
 */
#include "imageSheets/imageSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pikora::imageSheets {
namespace {

using Row = std::array<float, 8>;

Row row(const Descriptor& descriptor, std::size_t number) {
    // Turns the one-based number into a vector index; at() throws for number 0 or one past the end
    // instead of reading stray memory.
    const auto& frame = descriptor.getSheet().frames.at(number - 1);
    return {frame.x,       frame.y,       frame.width,       frame.height,
            frame.sourceX, frame.sourceY, frame.sourceWidth, frame.sourceHeight};
}

TEST(ImageSheets, HoldTheFramesThatScreensAskFor) {
    struct Case {
        const Descriptor& descriptor;
        std::size_t count;
        std::map<std::string, std::optional<int>> numbers;
    };
    // Numbers follow the place in the sheet, not the digits in the name. The names from "Group
    // 284" to "Group 299" would span 16, but 298 is absent, so 299 is number 15.
    const Case cases[] = {
        {knuckleBumpAnim(), 15, {{"Group 284", 1}, {"Group 298", std::nullopt}, {"Group 299", 15}}},
        {loadingIcon(), 28, {{"Oval 1", 1}, {"Oval 14", 14}}},
        {lobbyAnims(), 35, {{"200000/200k glint_00015", 16}, {"250000/250k 2_00000", 17}}},
        {nascarNumbers(), 55, {{"+", 1}, {"-", 2}, {"0", 3}, {"51", std::nullopt}, {"DNF", 54}, {"Tutorial", 55}}},
        {onOffSwitch(), 60, {{"Toggle Animation_00030", 31}}},
        {scoreNumbers(), 30, {{"0@1x", 1}, {"5@3x", 18}}},
        {contestEnterImages(), 78, {{"Large Points/to", 38}, {"Scoreboard Points/0", 40}, {"Scoreboard Points/+", 78}}},
        {spinAnimationV3(), 350, {{"Comp 2_00000", 1}}},
        {pikoraLoad0(), 94, {{"Pikora Loading icon_00000", 1}, {"Pikora Loading icon_00093", 94}}},
        {emailAnimation(), 9, {{"email1", 1}, {"", std::nullopt}}},
    };
    for (const auto& [descriptor, count, numbers] : cases) {
        SCOPED_TRACE(descriptor.getSheet().picture);
        EXPECT_EQ(descriptor.getSheet().frames.size(), count);
        for (const auto& [name, number] : numbers) {
            EXPECT_EQ(descriptor.getFrameIndex(name), number) << name;
        }
    }
}

TEST(ImageSheets, FramesAreTrimmedPackedAndShared) {
    EXPECT_EQ(row(knuckleBumpAnim(), 1), (Row{172, 1, 262, 57, 4, 6, 272, 73}));
    EXPECT_EQ(row(loadingIcon(), 1), (Row{875, 1895, 58, 42, 111, 52, 438, 438}));
    // The four source values left out are zero, which is how a frame without trimming appears.
    EXPECT_EQ(row(onOffSwitch(), 1), (Row{1, 1, 100, 56}));
    EXPECT_EQ(row(onOffSwitch(), 4), (Row{103, 59, 100, 56}));
    // Equal rows mean that two frame numbers draw the same area of the picture; the next frame,
    // 35, must differ again.
    EXPECT_EQ(row(onOffSwitch(), 34), row(onOffSwitch(), 27));
    EXPECT_NE(row(onOffSwitch(), 35), row(onOffSwitch(), 27));
    EXPECT_EQ(row(lobbyAnims(), 35), row(lobbyAnims(), 32));
}

TEST(ImageSheets, TheWheelSpeedsUpAndComesToRestWithoutAJolt) {
    const auto& frames = spinAnimationV3().getSheet().frames;
    float speed = 0;
    float topSpeed = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // The remainder lies between -180 and 180, so a turn from 359 to 1 degree counts as 2 and
        // not as -358.
        const float step = std::remainder(frames[i].rotation - frames[i - 1].rotation, 360.0f);
        // Compares each step with the one before. As speed starts at 0, the first step must be
        // small as well.
        EXPECT_NEAR(step, speed, 0.25) << "frame " << i + 1;
        speed = step;
        topSpeed = std::max(topSpeed, speed);
    }
    EXPECT_GT(topSpeed, 5);
    // Here speed holds the last step, so the wheel has all but stopped, and it must also end at
    // the angle it began with.
    EXPECT_NEAR(speed, 0, 0.02);
    EXPECT_EQ(frames.back().rotation, frames.front().rotation);
}

} // namespace
} // namespace pikora::imageSheets
