// The display tree itself, which only the engine sees; everyone else holds handles (object.h).
#pragma once

#include "engine/art.h"
#include "engine/object.h"
#include "engine/transform.h"

#include <array>

namespace pikora {

/// The state of a widget, kept by the widget's outermost node.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// The node has left the stage; it is destroyed at the end of the turn.
    virtual void removed() {}
    /// A finger has come down on it, whoever gets the touch. True when that caught something moving and is no tap.
    virtual bool hold() { return false; }
    virtual void release() {}
    /// True when it used the turn of the wheel.
    virtual bool wheel(Point) { return false; }
    /// For a list: the axis along which it scrolls.
    virtual std::optional<Axis> scrollAxis() const { return std::nullopt; }
    /// For a list: scrolls so that this rectangle of the stage shows.
    virtual void reveal(Rect, Duration) {}
    /// For a text field: its text as it is shown.
    virtual std::optional<std::string> fieldText() const { return std::nullopt; }
};

struct TouchHandlers {
    std::function<void()> tap;
    std::function<bool(const Touch&)> touch;
    /// One for each Axis.
    std::array<std::function<void(const Touch&)>, 2> drag;
    Size touchSize;
    bool isButton = false;
    bool blocks = false;
    bool enabled = true;
};

struct Node : std::enable_shared_from_this<Node> {
    /// The properties that a Transition can move: x, y, alpha, the two scales and the rotation.
    static constexpr std::size_t animatedCount = 6;

    explicit Node(Stage& onStage) : stage(onStage) {}

    Stage& stage;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    bool alive = true;

    Point position;
    Point scale{1, 1};
    Point anchor = anchor::center;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    bool pressed = false;
    /// Takes touches although nothing of it is seen.
    bool isTapArea = false;
    std::optional<Rect> clip;
    /// A group drawn as one picture, which follows its position, scale and alpha without being drawn again.
    bool layer = false;
    /// What the layer showed in the last frame.
    std::shared_ptr<const std::vector<DrawItem>> layerContent;
    /// The picture of the layer as last listed, listed again while its content stays the same.
    std::shared_ptr<const Art> layerArt;
    /// Holds what a list scrolls. Its pieces (a tile, a row, a card, a page) move as one, so each is drawn once into
    /// a picture of its own, which the frames of a scroll only place.
    bool tiles = false;
    /// For such a piece: the pixels that its picture takes, from the whole pixel at the top left of where its content
    /// may reach.
    Rect tileArea;
    /// Where a group stood in its parent, in the parent's units, when it was last listed.
    std::optional<Point> drawnOffset;
    /// The group has moved since the frame before, within a parent that did not: a card that slides in, a page that
    /// rises. It is then listed as one picture, as a piece of a list is, which the frames of its motion only place.
    bool movingAsOne = false;
    /// Such a group was drawn as its parts in the last frame, as they hardly overlap or much of them changed.
    bool movingAsParts = false;
    /// The listing in which that was last decided.
    std::uint64_t movingPass = 0;

    /// A leaf has art; a group has children.
    std::shared_ptr<Art> art;
    /// A sprite frame's own turn, about the middle of the art.
    float artRotation = 0;
    std::unique_ptr<TouchHandlers> handlers;
    std::unique_ptr<Behaviour> behaviour;

    /// Owns its transitions and tweens; empty until it has any.
    std::shared_ptr<bool> animating;
    /// Counts the transitions that each property has had; only the latest moves it.
    std::array<unsigned, animatedCount> transitionCounts{};
    /// Its scale on screen in the last frame, to tell when it is zooming.
    Point drawnScale;

    Owner owner() { return Owner(std::shared_ptr<const bool>(shared_from_this(), &alive)); }
    template <class HandleType>
    HandleType handle() {
        return HandleType(weak_from_this());
    }

    Node& addChild();
    void attach(std::shared_ptr<Node> child);
    /// Takes it out of its parent, still alive.
    std::shared_ptr<Node> detach();
    /// Ends it and all below it.
    void end();

    /// The art, made safe to change while the last frame still lists it.
    Art& editArt();
    TouchHandlers& editHandlers();
    /// Call after a change of position, size or children.
    void moved();

    /// From its own units to its parent's, and to the stage's.
    Transform transform() const;
    Transform transformToStage() const;
    /// What it takes up, in its own units.
    Rect bounds() const;
    /// Whether it and all above it are visible.
    bool isShown() const;
    /// The part of its frame on the stage that no clip cuts off.
    Rect shownFrame() const;

private:
    mutable std::optional<Rect> childBounds_;
};

/// The widget state behind a widget's handle; null once the widget has been removed.
template <class State>
State* stateOf(const ObjectBase& handle) {
    const Node* node = handle.node();
    return node ? static_cast<State*>(node->behaviour.get()) : nullptr;
}

/// Makes `object` a widget with a new State. Under a removed parent there is no object, and nothing is made.
template <class Widget, class State, class... Args>
Widget makeWidget(const ObjectBase& object, Args&&... args) {
    Node* node = object.node();
    if (!node)
        return {};
    node->behaviour = std::make_unique<State>(std::forward<Args>(args)...);
    return node->handle<Widget>();
}

} // namespace pikora
