// The things that a screen is drawn from. Each is made by the Group that holds it, above its earlier children.
#pragma once

#include "engine/art.h"
#include "engine/imageSheet.h"
#include "engine/object.h"

namespace pikora {

/// A rectangle, rounded rectangle or circle.
class Shape : public Handle<Shape> {
public:
    using Handle::Handle;

    Shape setFill(Paint fill) const;
    Shape setStroke(float width, Color color) const;
    Shape setShadow(Shadow shadow) const;
    /// Resizes it about its anchor.
    Shape setSize(Size size) const;
    Shape setFrame(Rect frame) const;
};

/// A picture in a box, which is at first the picture's natural size. A missing file leaves the box empty.
class Image : public Handle<Image> {
public:
    using Handle::Handle;

    /// Gives it this box, at scale 1.
    Image setSize(Size size, Fit fit = Fit::Contain) const;
    Image setFrame(Rect frame, Fit fit = Fit::Contain) const;
    /// Shows another picture in the same box. Changes nothing, and answers false, when that is missing or no picture.
    bool setFile(const File& file) const;
    /// Multiplies its colours, so a white picture takes the tint itself.
    Image setTint(Paint tint) const;
    Image setMask(std::string resource) const;
    /// Rounds the corners of its box, in the box's own units.
    Image setRadius(float radius) const;
    Image setBlur(float radius) const;

    /// Whether it shows a picture.
    bool isLoaded() const;
};

/// Frames of an image sheet, counted from 1.
struct Sequence {
    int start = 1;
    int count = 1;
    Duration time{};
    bool loops = false;
};

/// One frame of an image sheet at a time, at its natural size.
class Sprite : public Handle<Sprite> {
public:
    using Handle::Handle;

    /// Stops any sequence. A frame that the sheet lacks shows nothing.
    Sprite showFrame(int frame) const;
    Sprite play(Sequence sequence, std::function<void()> onEnded = {}) const;
    Sprite setTint(Paint tint) const;
};

class Text : public Handle<Text> {
public:
    using Handle::Handle;

    std::string text() const;
    Text setText(std::string text) const;
    Text setColor(Paint color) const;
};

class Group : public Handle<Group> {
public:
    using Handle::Handle;

    Group group() const;
    Shape rect(Rect frame, Paint fill) const;
    Shape roundedRect(Rect frame, float radius, Paint fill) const;
    Shape circle(Point center, float radius, Paint fill) const;
    /// A line through the points, with round ends and joins.
    Object line(std::vector<Point> points, float width, Color color) const;
    Image image(const File& file) const;
    Sprite sprite(std::shared_ptr<const ImageSheet> sheet, int frame = 1) const;
    Text text(std::string text, TextStyle style) const;
    /// An unseen rectangle that takes touches.
    Shape tapArea(Rect frame) const;

    /// Moves an object here from its present parent; it keeps its own position and scale.
    void insert(const ObjectBase& child) const;
    /// Removes all children.
    void clear() const;
    /// Shows, and lets touches reach, only what lies in this rectangle of its own units. That becomes its frame.
    Group setClip(Rect clip) const;
};

} // namespace pikora
