#include "scripts/rewards/spinWheel.h"

#include "base/lists.h"
#include "imageSheets/imageSheets.h"

#include <cmath>

namespace pikora {
namespace {

constexpr int clipFrames = 350;
constexpr Duration clipTime = 4750ms;

int firstFrame() {
    return imageSheets::spinAnimationV3().getFrameIndex("Comp 2_00000").value_or(1);
}

/// How far the wheel has turned when this share of the clip has played.
float turnAt(float share) {
    const int played = static_cast<int>(share * (clipFrames - 1));
    return elementOrEmpty(imageSheets::spinAnimationV3().getSheet().frames, firstFrame() - 1 + played).rotation;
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
    clip_ = view.sprite(std::make_shared<ImageSheet>(imageSheets::spinAnimationV3().getSheet()), firstFrame())
                .scaleToWidth(size);
    pointer_ =
        view.image("images/wheelPointer.png").anchored({0.5F, 0.24F}).scaleToWidth(size * 0.125F).setY(-size * 0.445F);
}

void SpinWheel::spin(std::function<void()> onEnded) const {
    clip_.play({.start = firstFrame(), .count = clipFrames, .time = clipTime}, std::move(onEnded));
    pointer_.tween({.time = clipTime,
                    .step = [pointer = pointer_](float share) { pointer.setRotation(pointerLean(turnAt(share))); }});
}

void SpinWheel::rewind() const {
    clip_.showFrame(firstFrame());
}

} // namespace pikora
