/*
 * Links display nodes into a tree and works out where each one lies. A parent holds its children
 * by shared pointer and a child points back with a plain one, so attaching and detaching keep both
 * ends in step. A group's bounds are worked out on demand and kept until moved() clears them, from
 * the changed node up to the root, and invalidates the stage.
 */
#include "engine/node.h"

#include "engine/stage.h"

namespace pikora {

Node& Node::addChild() {
    attach(std::make_shared<Node>(stage));
    return *children.back();
}

void Node::attach(std::shared_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    moved();
}

// The node must already be held by a shared pointer; `self` keeps it alive once erase() drops the
// parent's.
std::shared_ptr<Node> Node::detach() {
    auto self = shared_from_this();
    if (Node* former = std::exchange(parent, nullptr)) {
        // From the end, where a group that is being cleared or built takes its children.
        const auto found = std::find(former->children.rbegin(), former->children.rend(), self);
        // The base of the next reverse iterator is the found child itself: for the last child it
        // is end() - 1.
        former->children.erase(std::next(found).base());
        former->moved();
    }
    return self;
}

// `alive` goes first, so handles already answer null while removed() runs.
void Node::end() {
    alive = false;
    animating.reset();
    if (behaviour)
        behaviour->removed();
    for (const auto& child : children)
        child->end();
}

Art& Node::editArt() {
    if (art.use_count() > 1)
        art = std::make_shared<Art>(*art);
    moved();
    return *art;
}

TouchHandlers& Node::editHandlers() {
    if (!handlers)
        handlers = std::make_unique<TouchHandlers>();
    return *handlers;
}

void Node::moved() {
    for (Node* node = this; node; node = node->parent)
        node->childBounds_.reset();
    stage.invalidate();
}

Transform Node::transform() const {
    return Transform::of(position, scale, rotation);
}

Transform Node::transformToStage() const {
    return parent ? parent->transformToStage() * transform() : transform();
}

Rect Node::bounds() const {
    // Art of 100 by 40 anchored at (0.5, 0.5) gives {-50, -20, 100, 40}.
    if (art)
        return {-anchor.x * art->size.width, -anchor.y * art->size.height, art->size.width, art->size.height};
    if (clip)
        return *clip;
    if (!childBounds_) {
        Rect all;
        for (const auto& child : children)
            all = all.united(child->transform().map(child->bounds()));
        childBounds_ = all;
    }
    return *childBounds_;
}

bool Node::isShown() const {
    return visible && alpha > 0 && (!parent || parent->isShown());
}

Rect Node::shownFrame() const {
    Rect shown = transformToStage().map(bounds());
    // A group's own clip is already its bounds(), so the walk starts at the parent.
    for (const Node* node = parent; node; node = node->parent) {
        if (node->clip)
            shown = shown.intersected(node->transformToStage().map(*node->clip));
    }
    return shown;
}

} // namespace pikora
