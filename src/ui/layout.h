// Placing objects by their measured sizes, so that a layout holds for any text and on any screen.
#pragma once

#include "engine/display.h"

#include <span>

namespace pikora::ui {

/// Moves an object or a group so that the `anchor` of its frame lies at `position`.
void place(const ObjectBase& object, Point anchor, Point position);

/// Shrinks an object or a group if it is larger than `area`, and centres it there.
void fitInto(const ObjectBase& object, Rect area);

/// A wrapped text in the middle of `area`. Its type gets smaller until it fits; only an absurdly long one is cut short.
Text fittedText(const Group& parent, const std::string& text, TextStyle style, Rect area);

/// Lines the objects up from left to right, their middles on the height of `position`. The row starts, is centred or
/// ends there. Answers the row's frame.
Rect row(std::span<const Object> objects, float gap, Point position, Align align = Align::Center);
Rect row(std::initializer_list<Object> objects, float gap, Point position, Align align = Align::Center);

/// Stacks objects from the top down.
class Column {
public:
    /// `align` says whether `top` is the column's left edge, middle or right edge.
    explicit Column(Point top, Align align = Align::Center) : next_(top), align_(align) {}

    /// Puts the object `gapAbove` below the last one.
    template <class Kind>
    Kind add(Kind object, float gapAbove = 0) {
        stack(object, gapAbove);
        return object;
    }
    void skip(float height) { next_.y += height; }
    float bottom() const { return next_.y; }

private:
    void stack(const ObjectBase& object, float gapAbove);

    Point next_;
    Align align_;
};

} // namespace pikora::ui
