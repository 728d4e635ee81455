/*
 * Walks the node tree depth first and lists what shows, a parent before its children. The window,
 * passed down by value, narrows at a clip and opens up and down in a vertical list. Counting walks
 * the same children but skips none.
 */
#include "engine/inspect.h"

#include "engine/node.h"
#include "engine/stage.h"

namespace pikora {
namespace {

constexpr float farAway = 1e7F;

void look(Node& node, const Transform& parentToStage, Rect window, std::vector<Sighting>& seen) {
    if (!node.visible || node.alpha <= 0)
        return;
    const Transform toStage = parentToStage * node.transform();
    const Rect frame = toStage.map(node.bounds());
    if (!frame.intersects(window))
        return;
    const auto see = [&](Sighting::Kind kind, std::string label = {}) {
        seen.push_back({kind, std::move(label), frame, node.handle<Object>()});
    };

    // A filled field ends the walk here, so its handlers and children add no sightings of their
    // own.
    if (const auto text = node.behaviour ? node.behaviour->fieldText() : std::nullopt) {
        see(Sighting::Kind::Field, *text);
        // An empty field shows its placeholder, which is a text like any other.
        if (!text->empty())
            return;
    }
    if (const TouchHandlers* handlers = node.handlers.get(); handlers && handlers->enabled) {
        if (handlers->tap || handlers->touch)
            see(Sighting::Kind::Control);
        if (handlers->drag[0] || handlers->drag[1])
            see(Sighting::Kind::Draggable);
    }
    if (node.art) {
        if (const auto* text = std::get_if<TextArt>(&node.art->content); text && !text->text.empty())
            see(Sighting::Kind::Text, text->text);
        if (const auto* picture = std::get_if<PictureArt>(&node.art->content); picture && !picture->file.name.empty())
            see(Sighting::Kind::Picture, picture->file.name);
    }

    if (node.clip)
        window = window.intersected(frame);
    // Comes after the clip, which would otherwise cut the window back to the list's frame. A
    // window from y 100 to 500 now spans -9999900 to 10000500, while its sides still cut.
    if (node.behaviour && node.behaviour->scrollAxis() == Axis::Vertical)
        window = window.inset(0, -farAway);
    for (const auto& child : node.children)
        look(*child, toStage, window, seen);
}

// Leaves out the node itself: two children, one with three of its own, make 2 + 3 = 5.
std::size_t countBelow(const Node& node) {
    std::size_t count = node.children.size();
    for (const auto& child : node.children)
        count += countBelow(*child);
    return count;
}

} // namespace

std::vector<Sighting> inspect(const Group& root) {
    std::vector<Sighting> seen;
    // Ancestors lend only their transform; whether they are hidden or clip is not asked.
    if (Node* node = root.node())
        look(*node, node->parent ? node->parent->transformToStage() : Transform(), node->stage.visible(), seen);
    return seen;
}

std::size_t countObjects(const Group& root) {
    return root ? countBelow(*root.node()) : 0;
}

} // namespace pikora
