// Handles to display objects.
//
// A handle is like a pointer that cannot dangle: it is cheap to copy and to capture, and once its object has been
// removed every operation does nothing and every measure is zero. The object itself belongs to its parent.
// Setters return the handle, so that an object is described in one statement:
//
//     view.image("images/Close@3x.png").at(590, 60).setScale(0.5).onPress([this] { close(); });
#pragma once

#include "base/geometry.h"
#include "engine/animator.h"

namespace pikora {

class Group;
class Stage;
enum class Axis;
struct Node;

/// The point of an object that at() places, and about which it scales and turns.
namespace anchor {
inline constexpr Point topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
} // namespace anchor

/// Positions are the stage's content units.
struct Touch {
    enum class Phase { Began, Moved, Ended };

    Phase phase = Phase::Began;
    Point position;
    /// Where the finger came down.
    Point start;
    /// Units a millisecond.
    Point velocity;
};

/// Takes the named properties from where they are to these values. A later transition takes a property over.
struct Transition {
    Duration time = defaultTransitionTime;
    Duration delay{};
    Easing easing = Easing::Linear;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> alpha;
    std::optional<float> scale;
    std::optional<float> scaleX;
    std::optional<float> scaleY;
    std::optional<float> rotation;
    std::function<void()> onComplete;
};

/// What can be asked of, and done to, any display object.
class ObjectBase {
public:
    /// A handle to nothing.
    ObjectBase() = default;
    explicit ObjectBase(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    /// Whether the object is still there.
    explicit operator bool() const { return node() != nullptr; }
    /// An object owns timers and replies until it is removed.
    operator Owner() const;

    Point position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    float alpha() const;
    Point scale() const;
    float rotation() const;
    bool isVisible() const;

    /// The rectangle that it takes up in its parent; for a group, that of all its children, hidden ones too.
    Rect frame() const;
    Rect frameOnStage() const;
    float width() const { return frame().width; }
    float height() const { return frame().height; }
    float left() const { return frame().left(); }
    float top() const { return frame().top(); }
    float right() const { return frame().right(); }
    float bottom() const { return frame().bottom(); }

    Group parent() const;
    /// Removes it with all that it holds and owns. Safe from inside its own handlers.
    void remove() const;
    void toFront() const;
    void toBack() const;
    /// Scrolls each vertical list around it as far as is needed to show it whole.
    void scrollIntoView(Duration time = 0ms) const;

    void animate(Transition transition) const;
    /// Animates anything else for as long as the object lives.
    void tween(Tween tween) const;
    /// Stops its transitions and tweens where they are, without their completions.
    void cancelTransitions() const;

    /// Timers that end with the object.
    void after(Duration delay, std::function<void()> task) const;
    void every(Duration period, std::function<void()> task) const;

    /// For the engine: null once the object has been removed.
    Node* node() const;

protected:
    void changePosition(Point position) const;
    void changeAnchor(Point anchor) const;
    void changeScale(Point scale) const;
    void changeRotation(float degrees) const;
    void changeAlpha(float alpha) const;
    void changeVisible(bool visible) const;
    void changeEnabled(bool enabled) const;
    void changeTouchSize(Size size) const;
    void listenForTap(std::function<void()> handler, bool asButton) const;
    void listenForTouch(std::function<bool(const Touch&)> handler) const;
    void listenForDrag(Axis axis, std::function<void(const Touch&)> handler) const;
    void stopTouches() const;

private:
    std::weak_ptr<Node> node_;
};

/// Adds the setters, each of which returns the handle as the kind that it is.
template <class Self>
class Handle : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    Self at(Point position) const { return changePosition(position), self(); }
    Self at(float x, float y) const { return at({x, y}); }
    Self setX(float x) const { return at(x, y()); }
    Self setY(float y) const { return at(x(), y); }
    Self moveBy(float dx, float dy) const { return at(x() + dx, y() + dy); }
    /// The centre unless set. A group has no anchor: it is placed by the origin of its children.
    Self anchored(Point anchor) const { return changeAnchor(anchor), self(); }
    /// A negative scale mirrors.
    Self setScale(float scaleX, float scaleY) const { return changeScale({scaleX, scaleY}), self(); }
    Self setScale(float factor) const { return setScale(factor, factor); }
    Self scaleBy(float factor) const { return setScale(scale().x * factor, scale().y * factor); }
    Self scaleToWidth(float wanted) const { return width() > 0 ? scaleBy(wanted / width()) : self(); }
    Self scaleToHeight(float wanted) const { return height() > 0 ? scaleBy(wanted / height()) : self(); }
    Self setRotation(float degrees) const { return changeRotation(degrees), self(); }
    Self setAlpha(float alpha) const { return changeAlpha(alpha), self(); }
    Self setVisible(bool visible) const { return changeVisible(visible), self(); }

    // A touch goes front to back, and a hidden or fully transparent object takes none. The front-most object with a
    // tap or press handler gets the tap, unless the finger drags first; an object without handlers lets all through.

    Self onTap(std::function<void()> handler) const { return listenForTap(std::move(handler), false), self(); }
    /// Makes it a button: it dims under the finger and acts when the finger lifts on it.
    Self onPress(std::function<void()> handler) const { return listenForTap(std::move(handler), true), self(); }
    /// Hears each finger that comes down on it. By answering true it takes the focus: the rest of that touch.
    Self onTouch(std::function<bool(const Touch&)> handler) const { return listenForTouch(std::move(handler)), self(); }
    /// Takes a touch that sets off along `axis`, unless something in front of it drags that way too.
    Self onDrag(Axis axis, std::function<void(const Touch&)> handler) const {
        return listenForDrag(axis, std::move(handler)), self();
    }
    /// Lets no touch through to what lies behind it. A list around it still scrolls.
    Self blockTouches() const { return stopTouches(), self(); }
    /// Grows the area that takes touches to at least this size, in its parent's units.
    Self setTouchSize(Size size) const { return changeTouchSize(size), self(); }
    /// A disabled object keeps its look and ignores touches.
    Self setEnabled(bool enabled) const { return changeEnabled(enabled), self(); }

protected:
    Self self() const { return static_cast<const Self&>(*this); }
};

/// A display object of any kind.
class Object : public Handle<Object> {
public:
    using Handle::Handle;
    Object(const ObjectBase& other) { ObjectBase::operator=(other); }
};

} // namespace pikora
