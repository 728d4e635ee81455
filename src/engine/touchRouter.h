// Decides whom a finger means: the front-most control under it, until it sets off and a drag takes it over.
#pragma once

#include "engine/object.h"

#include <deque>
#include <vector>

namespace pikora {

class TouchRouter {
public:
    TouchRouter(Node& root, EventLoop& loop) : root_(root), loop_(loop) {}

    void down(Point position);
    void move(Point position);
    void up(Point position);
    void wheel(Point position, Point delta);

    /// Whether a finger at `position` could get to `node`, which has handlers, or something blocks the way.
    bool reaches(const Node& node, Point position) const;

private:
    struct Sample {
        Duration time;
        Point position;
    };

    std::vector<Object> under(Point position) const;
    Touch touch(Touch::Phase phase, Point position);
    void startDrag(Point position);
    void deliver(const Touch& touch) const;
    void showPressed(bool pressed) const;
    /// Lets go of all that the finger held, and answers what it would have tapped.
    Object finish(Point position);

    Node& root_;
    EventLoop& loop_;
    bool isDown_ = false;
    bool hasSetOff_ = false;
    Point start_;
    std::deque<Sample> recent_;
    /// What lay under the finger when it came down, front to back.
    std::vector<Object> candidates_;
    Object tapTarget_;
    Object focus_;
    /// Set when the focus is held by a drag handler rather than a touch handler.
    std::optional<Axis> dragAxis_;
};

} // namespace pikora
