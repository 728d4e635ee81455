// What a display object looks like, apart from where it stands. Sizes are in the object's own units.
#pragma once

#include "base/geometry.h"
#include "platform/files.h"

#include <memory>
#include <variant>

namespace pikora {

enum class Axis { Vertical, Horizontal };
enum class Align { Left, Center, Right };

/// A colour, or a gradient from the top (or the left) to the other side.
struct Paint {
    constexpr Paint(Color color = Color::white()) : from(color), to(color) {}
    constexpr Paint(Color start, Color end, Axis along = Axis::Vertical) : from(start), to(end), axis(along) {}

    Color from;
    Color to;
    Axis axis = Axis::Vertical;

    bool operator==(const Paint&) const = default;
};

/// A line of text is 1.2 times `size` tall, with its capitals centred, whatever the font.
struct TextStyle {
    /// A design name: "Oswald-Regular", "ProximaNova-Bold", "Industry-Ultra" and so on.
    std::string font = "ProximaNova-Regular";
    float size = 28;
    Paint color;
    /// How lines stand to each other. It also sets the anchor: a left-aligned text is placed by its left edge.
    Align align = Align::Center;
    /// Wraps lines at this width, which becomes the text's own; 0 for no wrapping.
    float width = 0;
    /// For a text that is not wrapped: beyond this width it shrinks a little, then ends in an ellipsis. A figure
    /// (a text without letters) only shrinks.
    float maxWidth = 0;
    /// A wrapped text ends in an ellipsis after this many lines; 0 for no limit.
    int maxLines = 0;
    float lineSpacing = 1;
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// How a picture meets a box of another shape.
enum class Fit {
    /// Whole and centred.
    Contain,
    /// Fills the box; what sticks out is cut off.
    Cover,
    Stretch,
    /// Stretches only the middle, so that round ends stay round.
    Pill,
};

struct Shadow {
    float blur = 0;
    float offsetY = 0;
    Color color = Color::black().withAlpha(0.25F);

    bool operator==(const Shadow&) const = default;
};

struct ShapeArt {
    Paint fill;
    float radius = 0;
    /// Drawn inside the shape's edge.
    float strokeWidth = 0;
    Color stroke;
    Shadow shadow;

    bool operator==(const ShapeArt&) const = default;
};

struct LineArt {
    std::vector<Point> points;
    float width = 1;
    Color color;

    bool operator==(const LineArt&) const = default;
};

struct PictureArt {
    File file;
    /// Tells a file that was written again from its earlier content.
    std::uint64_t revision = 0;
    /// The file has no transparent pixel.
    bool opaque = false;
    /// The part of the file to show, in pixels; empty for all of it.
    Rect source;
    /// For a trimmed frame: the part of the box that the source fills, in fractions.
    Rect placement{0, 0, 1, 1};
    Fit fit = Fit::Contain;
    Paint tint;
    /// A resource stretched over the box; the picture shows where the mask is white.
    std::string mask;
    float radius = 0;
    float blur = 0;

    bool operator==(const PictureArt&) const = default;
};

struct BitmapArt {
    std::shared_ptr<const Bitmap> bitmap;

    bool operator==(const BitmapArt&) const = default;
};

struct TextArt {
    std::string text;
    TextStyle style;

    bool operator==(const TextArt&) const = default;
};

struct DrawItem;

/// All that a group shows, drawn once into a picture of its own, which then only moves and fades: a screen during the
/// effect of a change. Its size is in the picture's pixels.
struct LayerArt {
    /// The painter keeps the picture under this name, and redraws only what has changed in its content since.
    std::uintptr_t id = 0;
    /// In the picture's pixels, back to front.
    std::shared_ptr<const std::vector<DrawItem>> content;
    /// Nothing shows through it.
    bool opaque = false;
};

struct Art {
    Size size;
    std::variant<ShapeArt, LineArt, PictureArt, BitmapArt, TextArt, LayerArt> content;
};

} // namespace pikora
