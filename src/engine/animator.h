// Values that change over time, a step for each frame.
#pragma once

#include "base/eventLoop.h"

#include <list>

namespace pikora {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, OutCubic, OutBack, OutBounce };

/// Maps the share of the time that has passed, from 0 to 1, to the share of the way.
float ease(Easing easing, float time);

/// What a transition or scene change takes when it names no time.
inline constexpr Duration defaultTransitionTime = 500ms;

struct Tween {
    Duration time = defaultTransitionTime;
    Duration delay{};
    Easing easing = Easing::Linear;
    /// Gets the share of the way: 0 when the delay is over, 1 exactly when the time is.
    std::function<void(float)> step;
    std::function<void()> onComplete;
};

class Animator {
public:
    static constexpr Duration frameTime = 16ms;

    explicit Animator(EventLoop& loop) : loop_(loop) {}

    void run(const Owner& owner, Tween tween);
    /// Calls `step` with the time since its last call, for as long as its owner lives.
    void everyFrame(Callback<Duration> step);

private:
    struct Running {
        Callback<Duration> step;
        Duration last;
    };

    void frame();

    EventLoop& loop_;
    std::list<Running> running_;
    /// Owns the frame timer, which runs only while something moves.
    Lifetime ticking_;
};

} // namespace pikora
