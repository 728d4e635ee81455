#include "scripts/rewards/spinWheel.h"

#include "base/lists.h"
#include "imageSheets/imageSheets.h"

#include <cmath>

namespace pikora {
namespace {

constexpr int clipFrames = 350;
constexpr Duration clipTime = 4750ms;
/// Of the glow's width.
constexpr float wheelShare = 540.F / 620;

int firstFrame() {
    return imageSheets::spinAnimationV3().getFrameIndex("Comp 2_00000").value_or(1);
}

float frameTurn(int played) {
    return elementOrEmpty(imageSheets::spinAnimationV3().getSheet().frames, firstFrame() - 1 + played).rotation;
}

/// How far the wheel has turned when this share of the clip has played: the clip's own frame, and the way from it
/// towards the next one.
struct Turn {
    float ofFrame = 0;
    float between = 0;
};

Turn turnAt(float share) {
    // The clip's frames last 13.6 ms and the screen's 16 ms, so the clip alone moves on by one frame or by two, and at
    // full speed that shows as a stutter.
    const float way = share * clipFrames;
    const int played = std::min(static_cast<int>(way), clipFrames - 1);
    const float ofFrame = frameTurn(played);
    // The sheet may give a turn past a full circle as the angle that it comes to.
    const float step = std::remainder(frameTurn(std::min(played + 1, clipFrames - 1)) - ofFrame, 360.F);
    return {.ofFrame = ofFrame, .between = step * std::clamp(way - static_cast<float>(played), 0.F, 1.F)};
}

/// The pointer leans furthest as a peg passes under it, and hangs straight over the middle of a wedge.
float pointerLean(float turn) {
    constexpr float wedge = 30;
    constexpr float pegReach = 7;
    constexpr float furthest = -20;
    const float fromPeg = std::abs(std::fmod(turn, wedge) - wedge / 2);
    return furthest * std::max(0.F, 1 - fromPeg / pegReach);
}

} // namespace

SpinWheel::SpinWheel(const Group& parent, float size) {
    const Group view = parent.group();
    ObjectBase::operator=(view);
    // Only the wheel itself turns. Its glow is round and stays still, and the corners of a turned frame are clear, so
    // each frame of a spin has as little as can be to draw again.
    view.image("images/wheelGlow.png").scaleToWidth(size);
    const float wheelSize = size * wheelShare;
    const Group wheel = view.group().setClip({-wheelSize / 2, -wheelSize / 2, wheelSize, wheelSize});
    clip_ = wheel.sprite(std::make_shared<ImageSheet>(imageSheets::spinAnimationV3().getSheet()), firstFrame())
                .scaleToWidth(wheelSize);
    pointer_ =
        view.image("images/wheelPointer.png").anchored({0.5F, 0.24F}).scaleToWidth(size * 0.125F).setY(-size * 0.445F);
}

void SpinWheel::spin(std::function<void()> onEnded) const {
    clip_.play({.start = firstFrame(), .count = clipFrames, .time = clipTime}, std::move(onEnded));
    pointer_.tween({.time = clipTime, .step = [clip = clip_, pointer = pointer_](float share) {
                        const Turn turn = turnAt(share);
                        clip.setRotation(turn.between);
                        pointer.setRotation(pointerLean(turn.ofFrame + turn.between));
                    }});
}

void SpinWheel::rewind() const {
    clip_.showFrame(firstFrame()).setRotation(0);
}

} // namespace pikora
