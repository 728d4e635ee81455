// A frame as a flat list of things to draw, in device pixels.
//
// The tree is flattened anew for every frame, leaving out what is off screen or covered. Comparing the list with
// the one before tells which pixels have changed, so nothing in the tree has to keep track of that.
#pragma once

#include "engine/art.h"
#include "engine/transform.h"

#include <optional>
#include <span>

namespace pikora {

/// How far accents and tails may reach beyond the box of a text, as a share of its size.
inline constexpr float textOverhang = 0.2F;
/// Nothing is rastered with more pixels than this: what is larger is rastered coarser and stretched.
inline constexpr float mostRasterPixels = 8e6F;

struct DrawItem {
    /// Never changed once listed: a new look is a new Art.
    std::shared_ptr<const Art> art;
    /// From the art's own units to pixels.
    Transform transform;
    /// The art's box; on whole pixels when it is upright.
    Rect frame;
    /// The whole pixels that it may touch, within every clip.
    Rect reach;
    float alpha = 1;
    /// Its scale is changing from frame to frame, so a sharp picture at this very size is not worth making.
    bool zooming = false;

    bool operator==(const DrawItem&) const = default;
};

/// Back to front.
using DisplayList = std::vector<DrawItem>;

struct Node;

/// Lists what `root` shows within `screen`. `toPixels` maps the units in which `root` stands. With `layers`, each
/// group that is a layer, each piece of a list and each group that moves as one is listed as one picture; else as
/// what it holds. `interim`, given, is set if something was listed so only for now, to be listed otherwise in the next
/// frame that is composed: a group listed as one picture because it moved, as what it holds once it comes to rest;
/// and a piece of a list listed as its parts, because its picture was not ready or it changed much, as its picture.
DisplayList flatten(Node& root, const Transform& toPixels, Rect screen, bool layers = false, bool* interim = nullptr);

/// The pieces of lists that are in view or about to be: those a screenful or less from it. Their pictures can be made
/// ready before they show.
DisplayList flattenAhead(Node& root, const Transform& toPixels, Rect screen);

/// Pixels in which nothing behind the item can be seen: all of them, or a rectangle within them where they are not one.
Rect opaquePart(const DrawItem& item);
/// The colour of a plain opaque rectangle, which fills its frame with it as quickly as a picture is copied; none for
/// anything else.
std::optional<Color> plainFill(const DrawItem& item);

/// The pixels in which two frames, or two runs of items drawn in order, may differ.
Rect difference(std::span<const DrawItem> before, std::span<const DrawItem> after);
/// Whether the two runs of items draw the same pixels, though some arts may be others that look the same.
bool drawnAlike(std::span<const DrawItem> one, std::span<const DrawItem> other);
/// Gives each item of `after` that looks as the item in its place in `before` the art of that one, as a screen's
/// rows do that it has built anew from the same data: the painter keeps pixels for the arts that it has drawn. A layer
/// under another name keeps its own art, whose picture the painter takes over from the one it looks as.
void takeLooks(std::span<const DrawItem> before, DisplayList& after);
/// The list with each opaque picture of a layer that stands at the canvas's corner, at full strength and unscaled, in
/// place of what it shows: once a screen comes to rest at the end of its effect and is listed as its parts again,
/// those parts look as its picture did, pixel for pixel, and need not be drawn again. Each pixel of such a picture is
/// first covered by an opaque part, so that what lay under it counts for nothing either way, and its parts were drawn
/// in it where they now stand. Any other picture stays in the list, so that its parts are drawn again: one with
/// see-through pixels was blended onto what lies under it as a whole, which rounds otherwise than blending each part
/// onto it in turn; and in one placed elsewhere, a gradient or the edge of a curve was worked out from another
/// origin, which rounds otherwise too, by a level.
DisplayList unpacked(std::span<const DrawItem> list);
/// The same for two lists of as many items, as the parts that changed, those that overlap joined: pictures that drift
/// apart behind a screen are drawn again each in its own place, not the whole band between them.
std::vector<Rect> differences(std::span<const DrawItem> before, std::span<const DrawItem> after);

} // namespace pikora
