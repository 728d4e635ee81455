/*
 * Turns the raw positions of one finger into taps, drags and touches for the nodes under it.
 * down() gathers the candidates once, front to back, and picks either a focus, which gets the
 * touch events, or a target to tap. The first move beyond the slop may hand the focus to a drag
 * handler, and finish() ends it all and answers the target left for up() to tap. Objects are
 * looked up again at each step, as a handler may have removed their nodes.
 */
#include "engine/touchRouter.h"

#include "base/lists.h"
#include "engine/node.h"

#include <cmath>

namespace pikora {
namespace {

/// How far a finger may wander, in content units, and still tap.
constexpr float slop = 14;
/// How far beyond a button's edge a finger may lift and still press it.
constexpr float pressMargin = 24;
/// The speed of a flick is taken over this last stretch of it.
constexpr Duration velocityWindow = 100ms;

// The node's own frame, widened to its touch size about the same centre. With a touch size of 80
// by 80, a frame of 200 by 20 answers to touches in 200 by 80.
Rect touchFrame(const Node& node, const Transform& parentToStage) {
    const Rect frame = node.transform().map(node.bounds());
    return parentToStage.map(frame.united(Rect::around(frame.center(), node.handlers->touchSize)));
}

/// Adds the nodes with handlers at `point`, front to back, and answers whether one of them blocks the rest.
bool collect(Node& node, const Transform& parentToStage, Point point, std::vector<Object>& found) {
    if (!node.visible || node.alpha <= 0 || (node.art && !node.handlers))
        return false;
    const Transform toStage = parentToStage * node.transform();
    if (node.clip && !toStage.map(*node.clip).contains(point))
        return false;
    bool blocked = false;
    // Later children lie in front, so they are asked first, and a blocker hides the siblings
    // behind it. Its ancestors are still added on the way out, which lets a list be dragged by a
    // button inside it.
    for (auto child = node.children.rbegin(); child != node.children.rend() && !blocked; ++child)
        blocked = collect(**child, toStage, point, found);
    if (node.handlers && node.handlers->enabled && touchFrame(node, parentToStage).contains(point)) {
        found.push_back(node.handle<Object>());
        return blocked || node.handlers->blocks;
    }
    return blocked;
}

const TouchHandlers* handlersOf(const Object& object) {
    // Null for an object that is gone or disabled. A live node must have handlers, as those found
    // by collect() do.
    const Node* node = object.node();
    return node && node->handlers->enabled ? node->handlers.get() : nullptr;
}

Behaviour* behaviourOf(const Object& object) {
    return object ? object.node()->behaviour.get() : nullptr;
}

bool isStillOn(const Object& target, Point position) {
    const Node* node = target.node();
    // A negative inset grows the frame, by 24 units on each side.
    return node && node->isShown() && node->parent &&
           touchFrame(*node, node->parent->transformToStage()).inset(-pressMargin).contains(position);
}

} // namespace

void TouchRouter::down(Point position) {
    // A second down without an up between ends the first touch where it last was, without a tap.
    // recent_ is not empty then, since each touch starts by adding a sample.
    if (isDown_)
        finish(recent_.back().position);
    isDown_ = true;
    hasSetOff_ = false;
    start_ = position;
    recent_.clear();
    candidates_ = under(position);
    const Touch began = touch(Touch::Phase::Began, position);

    // Every candidate is held, even after one has said it was moving. A finger that catches
    // something moving presses nothing, but the candidates stay, so it can still drag.
    bool caughtMoving = false;
    for (const Object& candidate : candidates_) {
        if (Behaviour* behaviour = behaviourOf(candidate))
            caughtMoving |= behaviour->hold();
    }
    for (const Object& candidate : candidates_) {
        const TouchHandlers* handlers = handlersOf(candidate);
        if (!handlers || caughtMoving)
            continue;
        // Handlers are called through copies, since one may replace itself.
        if (const auto onTouch = handlers->touch; onTouch && onTouch(began)) {
            focus_ = candidate;
            return;
        }
        if (handlers->tap)
            tapTarget_ = candidate;
        // The search ends at the first node that can be tapped or blocks, so touch handlers behind
        // it are not asked.
        if (handlers->tap || handlers->blocks)
            break;
    }
    showPressed(true);
}

void TouchRouter::move(Point position) {
    if (!isDown_)
        return;
    const Touch moved = touch(Touch::Phase::Moved, position);
    // 10 units across and 10 down make 14.1, just beyond the slop of 14. Until then a drag handler
    // hears nothing.
    if (!focus_ && !hasSetOff_ && std::hypot(position.x - start_.x, position.y - start_.y) > slop)
        startDrag(position);
    // When the drag has just set off, its handler has had Began at the starting point, and now
    // gets this move as well.
    deliver(moved);
    showPressed(isStillOn(tapTarget_, position));
}

void TouchRouter::up(Point position) {
    if (!isDown_)
        return;
    // A finger that lifts away from its last position moves there first, so a quick flick can
    // still become a drag instead of a tap.
    if (position != recent_.back().position)
        move(position);
    // The touch is over before onTap runs. The target is empty if a drag took it. Its reach is
    // tested at the starting point, because the finger may lift in the margin outside the frame.
    const Object target = finish(position);
    // Something may have come over the target while the finger was down.
    if (const TouchHandlers* handlers = handlersOf(target);
        handlers && isStillOn(target, position) && reaches(*target.node(), start_)) {
        if (const auto onTap = handlers->tap)
            onTap();
    }
}

void TouchRouter::wheel(Point position, Point delta) {
    for (const Object& candidate : under(position)) {
        if (Behaviour* behaviour = behaviourOf(candidate); behaviour && behaviour->wheel(delta))
            return;
    }
}

bool TouchRouter::reaches(const Node& node, Point position) const {
    const auto found = under(position);
    return findIf(found, [&](const Object& object) { return object.node() == &node; }) != nullptr;
}

std::vector<Object> TouchRouter::under(Point position) const {
    std::vector<Object> found;
    collect(root_, {}, position, found);
    return found;
}

Touch TouchRouter::touch(Touch::Phase phase, Point position) {
    const Duration now = loop_.now();
    recent_.push_back({now, position});
    // With samples at 0, 60 and 120 ms, the first is dropped at 120 and the speed is taken over
    // the last 60. The sample just added has no age, so the queue never runs empty.
    while (now - recent_.front().time > velocityWindow)
        recent_.pop_front();
    Touch event{.phase = phase, .position = position, .start = start_};
    // With no time between the samples the velocity keeps its default, which avoids a division by
    // zero.
    if (const auto elapsed = static_cast<float>((now - recent_.front().time).count()); elapsed > 0) {
        const Point way = position - recent_.front().position;
        event.velocity = {way.x / elapsed, way.y / elapsed};
    }
    return event;
}

void TouchRouter::startDrag(Point position) {
    // Set whether or not anything takes the drag: the axis is chosen once a touch. A move of (10,
    // 12) is vertical, and so is a tie.
    hasSetOff_ = true;
    const Point way = position - start_;
    const Axis axis = std::abs(way.x) > std::abs(way.y) ? Axis::Horizontal : Axis::Vertical;
    const Object* taker = findIf(candidates_, [axis](const Object& candidate) {
        const TouchHandlers* handlers = handlersOf(candidate);
        return handlers && handlers->drag[static_cast<std::size_t>(axis)];
    });
    // A button forgives an unsteady finger as long as nothing else wants the movement.
    if (const TouchHandlers* target = handlersOf(tapTarget_); taker || !target || !target->isButton) {
        // The pressed look must go first, since showPressed() finds the node through tapTarget_.
        showPressed(false);
        tapTarget_ = {};
    }
    if (taker) {
        focus_ = *taker;
        dragAxis_ = axis;
        deliver({.phase = Touch::Phase::Began, .position = start_, .start = start_});
    }
}

void TouchRouter::deliver(const Touch& touch) const {
    const Node* node = focus_.node();
    if (!node)
        return;
    if (!dragAxis_) {
        if (const auto onTouch = node->handlers->touch)
            onTouch(touch);
    } else if (const auto onDrag = node->handlers->drag[static_cast<std::size_t>(*dragAxis_)]) {
        onDrag(touch);
    }
}

void TouchRouter::showPressed(bool pressed) const {
    Node* node = tapTarget_.node();
    // The node is told only when its look changes, however often the finger moves.
    if (node && node->handlers->isButton && std::exchange(node->pressed, pressed) != pressed)
        node->moved();
}

Object TouchRouter::finish(Point position) {
    isDown_ = false;
    showPressed(false);
    // Ended must go out while focus_ and dragAxis_ still say which handler gets it.
    deliver(touch(Touch::Phase::Ended, position));
    focus_ = {};
    dragAxis_.reset();
    for (const Object& candidate : std::exchange(candidates_, {})) {
        if (Behaviour* behaviour = behaviourOf(candidate))
            behaviour->release();
    }
    return std::exchange(tapTarget_, {});
}

} // namespace pikora
