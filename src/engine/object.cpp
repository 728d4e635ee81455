/*
 * Carries out what handles ask of the nodes behind them. Each call first turns its weak pointer
 * into a live node and does nothing, or answers with an empty value, when there is none. Changes
 * of placing and look go through one helper that marks the tree as moved, while handlers and
 * timers are stored without that. Transitions are tweens whose step function writes straight into
 * the node, and a count for each property settles which of several transitions may move it.
 */
#include "engine/object.h"

#include "engine/node.h"
#include "engine/stage.h"

#include <cmath>

namespace pikora {
namespace {

/// A layout that divided by an empty list's length must not poison the frame.
float sane(float value) {
    // Infinity ends up at the limit, but NaN has to be caught first, as a clamp does not remove
    // it.
    constexpr float limit = 1e7F;
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

Point sane(Point point) {
    return {sane(point.x), sane(point.y)};
}

// Setting a value that is already there costs nothing: the kept bounds stay and no new frame is
// asked for.
template <class Value>
void change(Node* node, Value Node::*property, Value value) {
    if (node && node->*property != value) {
        node->*property = value;
        node->moved();
    }
}

// The order must match that of `targets_` in PropertyMover, since both are walked with the same
// index.
std::array<float*, Node::animatedCount> animatedProperties(Node& node) {
    return {&node.position.x, &node.position.y, &node.alpha, &node.scale.x, &node.scale.y, &node.rotation};
}

/// The step function of a Transition.
class PropertyMover {
public:
    // An axis of its own wins over the common scale: with scale 2 and scaleX 1, x goes to 1 and y
    // to 2. A property left empty is not touched.
    PropertyMover(Node& node, const Transition& to)
        : node_(node), targets_{to.x,
                                to.y,
                                to.alpha,
                                to.scaleX ? to.scaleX : to.scale,
                                to.scaleY ? to.scaleY : to.scale,
                                to.rotation} {}

    // `way` is the share of the path covered: from 10 to 30, a way of 0.25 gives 15.
    void operator()(float way) {
        const bool starting = !std::exchange(started_, true);
        const auto properties = animatedProperties(node_);
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const std::optional<float> target = targets_[i];
            if (!target)
                continue;
            // Starting values are read at the first step rather than when the transition is made,
            // so it sets off from wherever the property is by then.
            if (starting) {
                starts_[i] = *properties[i];
                counts_[i] = ++node_.transitionCounts[i];
            }
            // If this transition took count 1 for x and a later one has raised it to 2, x is left
            // to the later one, while the other properties here go on moving.
            if (counts_[i] == node_.transitionCounts[i])
                *properties[i] = std::lerp(starts_[i], sane(*target), way);
        }
        // A target or a way outside 0 to 1 could carry alpha out of its range.
        node_.alpha = std::clamp(node_.alpha, 0.F, 1.F);
        node_.moved();
    }

private:
    // A plain reference is enough because tween() runs the mover under `animating`, which belongs
    // to this same node.
    Node& node_;
    std::array<std::optional<float>, Node::animatedCount> targets_;
    std::array<float, Node::animatedCount> starts_{};
    std::array<unsigned, Node::animatedCount> counts_{};
    bool started_ = false;
};

} // namespace

// The pointer returned owns nothing, so use it at once and do not store it. A removed node may
// still exist until the turn ends, which is why `alive` is checked as well.
Node* ObjectBase::node() const {
    const auto node = node_.lock();
    return node && node->alive ? node.get() : nullptr;
}

ObjectBase::operator Owner() const {
    Node* it = node();
    return it ? it->owner() : Owner();
}

Point ObjectBase::position() const {
    const Node* it = node();
    return it ? it->position : Point();
}

float ObjectBase::alpha() const {
    const Node* it = node();
    return it ? it->alpha : 0;
}

Point ObjectBase::scale() const {
    const Node* it = node();
    return it ? it->scale : Point();
}

float ObjectBase::rotation() const {
    const Node* it = node();
    return it ? it->rotation : 0;
}

bool ObjectBase::isVisible() const {
    const Node* it = node();
    return it && it->visible;
}

Rect ObjectBase::frame() const {
    const Node* it = node();
    return it ? it->transform().map(it->bounds()) : Rect();
}

Rect ObjectBase::frameOnStage() const {
    const Node* it = node();
    return it ? it->transformToStage().map(it->bounds()) : Rect();
}

Group ObjectBase::parent() const {
    const Node* it = node();
    return it && it->parent ? it->parent->handle<Group>() : Group();
}

// The loop takes over ownership before end() runs, so `it` stays valid there, and so does a
// handler of the node that is calling this. By then the node has no parent.
void ObjectBase::remove() const {
    if (Node* it = node()) {
        it->stage.loop().releaseAfterTurn(it->detach());
        it->end();
    }
}

void ObjectBase::toFront() const {
    parent().insert(*this);
}

// Builds on toFront() leaving the object last among its siblings; the rotation then brings the
// last to the start. For b in a, b, c: first a, c, b, then b, a, c.
void ObjectBase::toBack() const {
    toFront();
    if (const Node* holder = parent().node(); holder && holder->children.size() > 1) {
        auto& siblings = node()->parent->children;
        std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
    }
}

// Goes from the innermost list outwards and measures the frame anew for each, so that a shift
// already made by an inner list counts for the outer one.
void ObjectBase::scrollIntoView(Duration time) const {
    for (Group around = parent(); around; around = around.parent()) {
        if (Behaviour* list = around.node()->behaviour.get(); list && list->scrollAxis() == Axis::Vertical)
            list->reveal(frameOnStage(), time);
    }
}

void ObjectBase::animate(Transition transition) const {
    if (Node* it = node()) {
        tween({.time = transition.time,
               .delay = transition.delay,
               .easing = transition.easing,
               .step = PropertyMover(*it, transition),
               .onComplete = std::move(transition.onComplete)});
    }
}

// All tweens of the node share one token, made at the first of them, so dropping it ends them
// together.
void ObjectBase::tween(Tween tween) const {
    if (Node* it = node()) {
        if (!it->animating)
            it->animating = std::make_shared<bool>(true);
        it->stage.animator().run(Owner(it->animating), std::move(tween));
    }
}

// A tween started afterwards gets a new token and is not affected. Timers go on, as they hang on
// the node's own owner.
void ObjectBase::cancelTransitions() const {
    if (Node* it = node())
        it->animating.reset();
}

void ObjectBase::after(Duration delay, std::function<void()> task) const {
    if (Node* it = node())
        it->stage.loop().after(delay, {it->owner(), std::move(task)});
}

void ObjectBase::every(Duration period, std::function<void()> task) const {
    if (Node* it = node())
        it->stage.loop().every(period, {it->owner(), std::move(task)});
}

void ObjectBase::changePosition(Point position) const {
    change(node(), &Node::position, sane(position));
}

void ObjectBase::changeAnchor(Point anchor) const {
    change(node(), &Node::anchor, anchor);
}

void ObjectBase::changeScale(Point scale) const {
    change(node(), &Node::scale, sane(scale));
}

void ObjectBase::changeRotation(float degrees) const {
    change(node(), &Node::rotation, sane(degrees));
}

// sane() comes first, as NaN would pass through the clamp; it ends up as 0, fully transparent.
void ObjectBase::changeAlpha(float alpha) const {
    change(node(), &Node::alpha, std::clamp(sane(alpha), 0.F, 1.F));
}

void ObjectBase::changeVisible(bool visible) const {
    change(node(), &Node::visible, visible);
}

void ObjectBase::changeEnabled(bool enabled) const {
    if (Node* it = node())
        it->editHandlers().enabled = enabled;
}

void ObjectBase::changeTouchSize(Size size) const {
    if (Node* it = node())
        it->editHandlers().touchSize = size;
}

// Tap and press share one slot, so the later call replaces the earlier handler and decides whether
// the object is a button.
void ObjectBase::listenForTap(std::function<void()> handler, bool asButton) const {
    if (Node* it = node()) {
        it->editHandlers().tap = std::move(handler);
        it->editHandlers().isButton = asButton;
    }
}

void ObjectBase::listenForTouch(std::function<bool(const Touch&)> handler) const {
    if (Node* it = node())
        it->editHandlers().touch = std::move(handler);
}

// The axis value is the index into the two drag slots, so each axis keeps one handler of its own.
void ObjectBase::listenForDrag(Axis axis, std::function<void(const Touch&)> handler) const {
    if (Node* it = node())
        it->editHandlers().drag[static_cast<std::size_t>(axis)] = std::move(handler);
}

void ObjectBase::stopTouches() const {
    if (Node* it = node())
        it->editHandlers().blocks = true;
}

} // namespace pikora
