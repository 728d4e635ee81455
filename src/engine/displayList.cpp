#include "engine/displayList.h"

#include "engine/node.h"

#include <cmath>
#include <optional>
#include <ranges>
#include <span>

namespace pikora {
namespace {

constexpr float pressedAlpha = 0.7F;
/// No shadow or glyph reaches further than this beyond its object, in content units.
constexpr float largestOverhang = 80;

Rect rounded(const Rect& rect) {
    return Rect::between(std::round(rect.left()), std::round(rect.top()), std::round(rect.right()),
                         std::round(rect.bottom()));
}

Rect roundedOut(const Rect& rect) {
    return Rect::between(std::floor(rect.left()), std::floor(rect.top()), std::ceil(rect.right()),
                         std::ceil(rect.bottom()));
}

/// How far the art may draw beyond its box.
float overhang(const Art& art) {
    if (const auto* shape = std::get_if<ShapeArt>(&art.content))
        return shape->shadow.blur > 0 ? shape->shadow.blur + std::abs(shape->shadow.offsetY) : 0;
    if (const auto* text = std::get_if<TextArt>(&art.content))
        return text->style.size * textOverhang;
    return 0;
}

/// Shapes snap each edge, so that neighbours leave no seam. The rest keep one size wherever they stand, so that the
/// painter can use one picture of them.
Rect snapped(const Art& art, const Rect& frame) {
    const Rect whole =
        std::holds_alternative<ShapeArt>(art.content)
            ? rounded(frame)
            : Rect{std::round(frame.x), std::round(frame.y), std::round(frame.width), std::round(frame.height)};
    return {whole.x, whole.y, std::max(whole.width, 1.F), std::max(whole.height, 1.F)};
}

/// The radius of the corners of an art that hides all behind it within them; none if something may show through.
std::optional<float> opaqueCorners(const Art& art) {
    if (const auto* shape = std::get_if<ShapeArt>(&art.content)) {
        if (shape->fill.from.alpha < 1 || shape->fill.to.alpha < 1)
            return std::nullopt;
        return shape->radius;
    }
    // A full-screen photograph or backdrop is most of a frame's pixels, and so is all that it hides. It must fill
    // its whole box, and nothing that the painter does to it may let light through.
    if (const auto* picture = std::get_if<PictureArt>(&art.content)) {
        const bool fills = picture->fit == Fit::Stretch || picture->fit == Fit::Cover;
        if (picture->opaque && fills && picture->placement == Rect{0, 0, 1, 1} && picture->mask.empty() &&
            picture->blur <= 0 && picture->tint.from.alpha >= 1 && picture->tint.to.alpha >= 1)
            return picture->radius;
    }
    if (const auto* layer = std::get_if<LayerArt>(&art.content); layer && layer->opaque)
        return 0.F;
    return std::nullopt;
}

/// The pixels in which nothing behind the item can be seen.
Rect opaquePart(const DrawItem& item) {
    const auto radius = opaqueCorners(*item.art);
    if (!radius || item.alpha < 1 || !item.transform.upright())
        return {};
    // A picture that is not drawn at its very size may fall short of its box by a part of a pixel.
    const bool isPicture =
        std::holds_alternative<PictureArt>(item.art->content) || std::holds_alternative<LayerArt>(item.art->content);
    if (isPicture && (item.zooming || item.transform.a < 0 || item.transform.d < 0 ||
                      item.frame.width * item.frame.height > mostRasterPixels))
        return {};
    return item.frame.inset(0, std::ceil(*radius * item.transform.scale().y)).intersected(item.reach);
}

/// What is left of `open` beside `cover`, if that is still a rectangle; else all of it.
Rect without(const Rect& open, const Rect& cover) {
    const Rect common = open.intersected(cover);
    if (common.width == open.width && common.top() == open.top())
        return open.below(common.bottom());
    if (common.width == open.width && common.bottom() == open.bottom())
        return open.above(common.top());
    if (common.height == open.height && common.left() == open.left())
        return Rect::between(common.right(), open.top(), open.right(), open.bottom());
    if (common.height == open.height && common.right() == open.right())
        return Rect::between(open.left(), open.top(), common.left(), open.bottom());
    return open;
}

/// Screens are made of bands and sheets, so following one open rectangle from the front finds nearly all that is
/// hidden. Answers what is left open.
Rect dropCovered(DisplayList& list, Rect open) {
    for (DrawItem& item : std::views::reverse(list)) {
        item.reach = item.reach.intersected(open);
        if (const Rect cover = opaquePart(item); !cover.empty())
            open = without(open, cover);
    }
    std::erase_if(list, [](const DrawItem& item) { return item.reach.empty(); });
    return open;
}

/// Lists the item, whose art and transform are set, unless it touches nothing within `clip`.
void place(DrawItem item, Node& node, const Rect& clip, DisplayList& list) {
    const Art& art = *item.art;
    item.frame = item.transform.map(Rect{0, 0, art.size.width, art.size.height});
    if (item.frame.empty())
        return;
    if (item.transform.upright()) {
        item.frame = snapped(art, item.frame);
        item.transform.tx = item.transform.a > 0 ? item.frame.left() : item.frame.right();
        item.transform.ty = item.transform.d > 0 ? item.frame.top() : item.frame.bottom();
    }
    const Point scale = item.transform.scale();
    item.reach = roundedOut(item.frame.inset(-overhang(art) * std::max(scale.x, scale.y))).intersected(clip);
    if (item.reach.empty())
        return;
    const Point before = std::exchange(node.drawnScale, scale);
    item.zooming = before != Point() && std::abs(before.x - scale.x) + std::abs(before.y - scale.y) > 1e-4F;
    list.push_back(std::move(item));
}

void addLeaf(Node& node, const Transform& toPixels, const Rect& clip, float alpha, DisplayList& list) {
    const Rect box = node.bounds();
    if (box.empty() || node.isTapArea)
        return;
    DrawItem item{.art = node.art, .alpha = alpha};
    item.transform = toPixels * Transform::of(box.center(), {1, 1}, node.artRotation) *
                     Transform::of({-box.width / 2, -box.height / 2}, {1, 1});
    place(std::move(item), node, clip, list);
}

void add(Node& node, const Transform& parentToPixels, Rect clip, float alpha, DisplayList& list, bool layers);

/// Lists the group as one picture of what it shows where it stands in its parent, unmoved. While it moves or fades,
/// its content stays the same, so the painter has nothing in it to draw again. Answers false, and stops being a layer,
/// when much of its content moves as well: it would then be drawn twice in each frame, into its picture and from it.
bool addLayer(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list) {
    const Rect canvas = node.clip ? clip.intersected(rounded(parentToPixels.map(*node.clip))) : clip;
    const Transform toLayer = Transform::of({-canvas.x, -canvas.y}, {1, 1}) * parentToPixels;
    const auto fromLayer = toLayer.inverse();
    const Transform toPixels = parentToPixels * node.transform();
    if (canvas.empty() || !fromLayer || !toPixels.map(node.bounds().inset(-largestOverhang)).intersects(clip))
        return true;
    const Rect area{0, 0, canvas.width, canvas.height};
    auto content = std::make_shared<DisplayList>();
    for (const auto& child : node.children)
        add(*child, toLayer, area, 1, *content, false);
    const bool opaque = dropCovered(*content, area).empty();
    const Rect changed = node.layerContent ? difference(*node.layerContent, *content) : Rect();
    if (changed.width * changed.height > area.width * area.height / 2) {
        node.layer = false;
        node.layerContent.reset();
        return false;
    }
    node.layerContent = content;
    if (content->empty())
        return true;
    DrawItem item{.art = std::make_shared<const Art>(
                      Art{area.size(), LayerArt{reinterpret_cast<std::uintptr_t>(&node), std::move(content), opaque}}),
                  .alpha = alpha};
    item.transform = toPixels * *fromLayer;
    place(std::move(item), node, clip, list);
    return true;
}

void add(Node& node, const Transform& parentToPixels, Rect clip, float alpha, DisplayList& list, bool layers) {
    alpha *= node.alpha * (node.pressed ? pressedAlpha : 1);
    if (!node.visible || alpha <= 0)
        return;
    const Transform toPixels = parentToPixels * node.transform();
    if (node.art)
        return addLeaf(node, toPixels, clip, alpha, list);
    if (node.layer && layers && addLayer(node, parentToPixels, clip, alpha, list))
        return;
    if (node.clip)
        clip = clip.intersected(rounded(toPixels.map(*node.clip)));
    if (!toPixels.map(node.bounds().inset(-largestOverhang)).intersects(clip))
        return;
    for (const auto& child : node.children)
        add(*child, toPixels, clip, alpha, list, layers);
}

} // namespace

DisplayList flatten(Node& root, const Transform& toPixels, Rect screen, bool layers) {
    DisplayList list;
    add(root, toPixels, screen, 1, list, layers);
    dropCovered(list, screen);
    return list;
}

Rect difference(const DisplayList& before, const DisplayList& after) {
    Rect changed;
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                changed = changed.united(before[i].reach).united(after[i].reach);
        }
        return changed;
    }
    const auto [firstBefore, firstAfter] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const auto [lastBefore, lastAfter] = std::mismatch(before.rbegin(), std::reverse_iterator(firstBefore),
                                                       after.rbegin(), std::reverse_iterator(firstAfter));
    for (const auto& items : {std::span(firstBefore, lastBefore.base()), std::span(firstAfter, lastAfter.base())}) {
        for (const DrawItem& item : items)
            changed = changed.united(item.reach);
    }
    return changed;
}

} // namespace pikora
