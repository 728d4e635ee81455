// Keeps the event loop in step with real time. It sleeps until the loop's next task, so an idle game costs nothing.
#pragma once

#include "base/eventLoop.h"

#include <QElapsedTimer>
#include <QTimer>

namespace pikora::desktop {

class RealClock {
public:
    explicit RealClock(EventLoop& loop);

    /// Runs `event`, something that the user or the desktop did, as a turn of the loop at the present time.
    void deliver(const std::function<void()>& event);

private:
    void catchUp();
    void sleep();

    EventLoop& loop_;
    QElapsedTimer elapsed_;
    QTimer alarm_;
    bool delivering_ = false;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
