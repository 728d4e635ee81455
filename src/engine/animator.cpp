/*
 * Moves values frame by frame from one repeating timer that all running steps share. A tween
 * reports 0 when it starts, then an eased share in each frame, and a separate timer reports the
 * final 1. That ending also ends the tween's own lifetime, so the next frame drops its entry, and
 * the repeating timer goes with the last one.
 */
#include "engine/animator.h"

#include <cmath>
#include <numbers>

namespace pikora {
namespace {

float bounce(float time) {
    constexpr float span = 2.75F;
    // The four parabolas meet at 1, so the curve has no jumps: time 0.5 gives 1.375 - 1.5,
    // squared, plus 0.75, about 0.766.
    const auto arc = [&](float middle, float height) { return std::pow(time * span - middle, 2.F) + height; };
    if (time < 1 / span)
        return arc(0, 0);
    if (time < 2 / span)
        return arc(1.5F, 0.75F);
    return time < 2.5F / span ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

} // namespace

float ease(Easing easing, float time) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158F;
    const float left = 1 - time;
    switch (easing) {
    case Easing::Linear: return time;
    case Easing::InQuad: return time * time;
    case Easing::OutQuad: return 1 - left * left;
    case Easing::InOutQuad: return time < 0.5F ? 2 * time * time : 1 - 2 * left * left;
    case Easing::OutSine: return std::sin(time * pi / 2);
    case Easing::InOutSine: return (1 - std::cos(time * pi)) / 2;
    case Easing::OutCubic: return 1 - left * left * left;
    // Passes 1 before settling: at half time it is about 1.09.
    case Easing::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Easing::OutBounce: return bounce(time);
    }
    return time;
}

void Animator::run(const Owner& owner, Tween tween) {
    struct Run {
        Tween tween;
        Lifetime stepping;
    };
    // The timers keep the run. It ends on a timer of its own, not on a frame, so that its time is exact.
    const auto run = std::make_shared<Run>();
    run->tween = std::move(tween);
    const auto finish = [run, owner] {
        run->stepping.end();
        run->tween.step(1);
        // The last step may itself have ended the owner.
        if (run->tween.onComplete && owner.alive())
            run->tween.onComplete();
    };
    const auto start = [this, run, owner, finish] {
        const auto step = [this, tween = &run->tween, owner, began = loop_.now()](Duration) {
            // The owner is tested first because the plain pointer does not keep the tween alive.
            if (owner.alive() && loop_.now() - began < tween->time)
                tween->step(ease(tween->easing, 1.0F * (loop_.now() - began) / tween->time));
        };
        run->tween.step(0);
        everyFrame({run->stepping, step});
        loop_.after(run->tween.time, {owner, finish});
    };
    if (run->tween.delay > 0ms)
        loop_.after(run->tween.delay, {owner, start});
    else if (owner.alive())
        start();
}

void Animator::everyFrame(Callback<Duration> step) {
    if (running_.empty())
        loop_.every(frameTime, {ticking_, [this] { frame(); }});
    running_.push_back({std::move(step), loop_.now()});
}

void Animator::frame() {
    for (Running& running : running_) {
        // Skips an entry that a step added during this pass, as no time has passed for it.
        if (running.last < loop_.now())
            running.step(loop_.now() - std::exchange(running.last, loop_.now()));
    }
    // Removal waits until the loop is over, so steps may end lifetimes freely.
    running_.remove_if([](const Running& running) { return !running.step; });
    if (running_.empty())
        ticking_.renew();
}

} // namespace pikora
