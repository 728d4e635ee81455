#include "desktop/window/realClock.h"

namespace pikora::desktop {
namespace {

/// A task later than this was posted while the loop slept, or the machine itself slept. Living through such a gap
/// would play every animation that the task starts in no time at all.
constexpr Duration longGap = 50ms;
constexpr Duration longestSleep = 1h;

} // namespace

RealClock::RealClock(EventLoop& loop) : loop_(loop) {
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { deliver([] {}); });
    loop_.onWake({lifetime_, [this] { sleep(); }});
}

void RealClock::deliver(const std::function<void()>& event) {
    // Qt's events also run while a turn waits for the keychain. Such an event must wait for that turn to end.
    if (std::exchange(delivering_, true))
        return loop_.post({lifetime_, event});
    catchUp();
    event();
    loop_.settle();
    delivering_ = false;
    sleep();
}

void RealClock::catchUp() {
    const Duration now(elapsed_.elapsed());
    if (now - loop_.nextDue().value_or(now) > longGap)
        loop_.skipTo(now);
    else
        loop_.advanceTo(now);
}

void RealClock::sleep() {
    if (const auto due = loop_.nextDue(); due && !delivering_)
        alarm_.start(std::clamp(*due - Duration(elapsed_.elapsed()), 0ms, longestSleep));
}

} // namespace pikora::desktop
