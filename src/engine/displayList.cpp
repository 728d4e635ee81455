#include "engine/displayList.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

namespace pikora {
namespace {

constexpr float pressedAlpha = 0.7F;

/// The strength at which the node shows within a parent shown at `alpha`. The painter blends in 256 steps, rounding
/// down: what is less than a step from nothing is not drawn at all, and what is less than a step from full strength
/// is drawn at full, a level or two brighter than that step would blend it, so that it hides what lies behind it as
/// it seems to.
float strength(float alpha, const Node& node) {
    constexpr float step = 1.F / 256;
    const float shown = alpha * node.alpha * (node.pressed ? pressedAlpha : 1);
    return shown < step ? 0 : shown > 1 - step ? 1 : shown;
}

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

} // namespace

std::optional<Color> plainFill(const DrawItem& item) {
    const auto* shape = std::get_if<ShapeArt>(&item.art->content);
    if (!shape || item.alpha < 1 || !item.transform.upright() || shape->radius > 0 || shape->strokeWidth > 0 ||
        shape->shadow.blur > 0 || shape->fill.from != shape->fill.to || shape->fill.from.alpha < 1)
        return std::nullopt;
    return shape->fill.from;
}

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

namespace {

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

/// How a tree is listed.
struct Listing {
    /// Whether a group that is a layer is listed as one picture.
    bool layers = false;
    /// Given, the list's pieces that are not in view but within a screenful of it are listed here, and nothing else.
    DisplayList* ahead = nullptr;
    /// The pixels of the screen: no piece of a list larger than that is kept as one picture.
    float screenPixels = 0;
    /// Given, set when something is listed so only for now: a group as one picture because it moves, or a piece of
    /// a list as its parts in place of its picture.
    bool* interim = nullptr;
    /// Which listing of a frame this is, so that whether a group moved is decided once in it.
    std::uint64_t pass = 0;
};

void add(Node& node, const Transform& parentToPixels, Rect clip, float alpha, DisplayList& list, const Listing& how);
bool movesAsOne(Node& node, const Transform& toPixels, const Listing& how);
bool addMoving(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list,
               const Listing& how, bool fadesAsOne = false);
/// Lists what the group holds, each child as it is.
void addGroup(Node& node, const Transform& toPixels, Rect clip, float alpha, DisplayList& list, const Listing& how);

/// Lists the group as one picture of what it shows where it stands in its parent, unmoved. While it moves or fades,
/// its content stays the same, so the painter has nothing in it to draw again. Answers false, and stops being a layer,
/// when much of its content moves as well while it is at full strength: it would then be drawn twice in each frame,
/// into its picture and from it.
///
/// With `how.ahead`, the picture is listed there instead, without any change to the node, whether the group is in
/// view, out of sight within a screenful of it or wholly faded: a screen about to slide or fade in is then drawn while
/// the loop is idle, before the frame in which it first shows.
///
/// What lies on top of all else in it and slides within it, such as a page that rises while its screen slides or
/// fades in, is listed after the picture, as a picture of its own: the layer's is then not drawn again in every frame.
/// While the layer fades, that is only done where nothing else in it lies under what slides, nor one that slides under
/// another, since each is then blended by itself; and what cannot be one picture, as in the first frame in which it
/// moves, is drawn into the layer's, whose parts do not show through each other.
bool addLayer(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list,
              const Listing& how) {
    DisplayList* const ahead = how.ahead;
    const Rect canvas = node.clip ? clip.intersected(rounded(parentToPixels.map(*node.clip))) : clip;
    const Transform toLayer = Transform::of({-canvas.x, -canvas.y}, {1, 1}) * parentToPixels;
    const auto fromLayer = toLayer.inverse();
    const Transform toPixels = parentToPixels * node.transform();
    const Rect near = toPixels.map(node.bounds().inset(-largestOverhang));
    if (canvas.empty() || !fromLayer || !near.intersects(ahead ? clip.inset(-clip.width, -clip.height) : clip))
        return true;
    const Rect area{0, 0, canvas.width, canvas.height};
    std::size_t inLayer = node.children.size();
    const Transform& own = node.transform();
    std::vector<Rect> lifted;
    if (own.a == 1 && own.d == 1 && own.b == 0 && own.c == 0) {
        for (; inLayer > 0; --inLayer) {
            Node& top = *node.children[inLayer - 1];
            const Transform toTop = toPixels * top.transform();
            if (top.tiles || top.layer || !movesAsOne(top, toTop, how))
                break;
            lifted.push_back(toLayer.map(top.transform().map(top.bounds().inset(-largestOverhang))));
        }
    }
    auto content = std::make_shared<DisplayList>();
    const auto listContent = [&] {
        content->clear();
        for (std::size_t child = 0; child < inLayer; ++child)
            add(*node.children[child], toLayer, area, 1, *content, {});
    };
    listContent();
    const auto liftedOverlap = [&] {
        for (std::size_t one = 0; one < lifted.size(); ++one) {
            for (std::size_t other = one + 1; other < lifted.size(); ++other) {
                if (lifted[one].intersects(lifted[other]))
                    return true;
            }
            if (std::ranges::any_of(*content, [&](const DrawItem& item) { return item.reach.intersects(lifted[one]); }))
                return true;
        }
        return false;
    };
    if (alpha < 1 && inLayer < node.children.size() && liftedOverlap()) {
        inLayer = node.children.size();
        listContent();
    }
    const Rect shown = node.clip ? clip.intersected(rounded(toPixels.map(*node.clip))) : clip;
    const auto listOnTop = [&](DisplayList& into) {
        for (std::size_t child = inLayer; child < node.children.size(); ++child) {
            Node& top = *node.children[child];
            const float topAlpha = strength(alpha, top);
            if (addMoving(top, toPixels, shown, alpha, into, how, true) || ahead || !top.visible || topAlpha <= 0)
                continue;
            if (alpha < 1)
                add(top, toLayer, area, 1, *content, {});
            else
                addGroup(top, toPixels * top.transform(), shown, topAlpha, into, how);
        }
    };
    DisplayList onTop;
    if (!ahead)
        listOnTop(onTop);
    const bool opaque = dropCovered(*content, area).empty();
    if (ahead) {
        if (!content->empty())
            ahead->push_back(
                {.art = std::make_shared<const Art>(
                     Art{area.size(), LayerArt{reinterpret_cast<std::uintptr_t>(&node), std::move(content), opaque}})});
        listOnTop(list);
        return true;
    }
    // One that fades is kept as its picture however much of it changes: drawn one by one, its parts would show
    // through each other, and each would be blended where the picture is blended once.
    const Rect changed = node.layerContent ? difference(*node.layerContent, *content) : Rect();
    if (alpha >= 1 && changed.width * changed.height > area.width * area.height / 2) {
        node.layer = false;
        node.layerContent.reset();
        return false;
    }
    node.layerContent = content;
    if (!content->empty()) {
        DrawItem item{.art = std::make_shared<const Art>(Art{
                          area.size(), LayerArt{reinterpret_cast<std::uintptr_t>(&node), std::move(content), opaque}}),
                      .alpha = alpha};
        item.transform = toPixels * *fromLayer;
        place(std::move(item), node, clip, list);
    }
    std::ranges::move(onTop, std::back_inserter(list));
    return true;
}

/// The same items, moved by whole pixels.
void moveBy(DisplayList& list, Point by) {
    for (DrawItem& item : list) {
        item.transform = Transform::of(by, {1, 1}) * item.transform;
        item.frame = item.frame.moved(by.x, by.y);
        item.reach = item.reach.moved(by.x, by.y);
    }
}

/// Answers false where the node is better listed as it is, which only a group that moves as one is; a piece of a list
/// is then listed as what it holds, in place of its picture.
bool addTile(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list,
             const Listing& how, bool moving = false);

/// What a list holds. Its offset is taken to whole pixels, so that however far it has scrolled, each piece is the
/// same picture as before, only placed elsewhere.
void addTiles(Node& node, const Transform& parentToPixels, Rect clip, float alpha, DisplayList& list,
              const Listing& how) {
    Transform toPixels = parentToPixels * node.transform();
    toPixels.tx = parentToPixels.tx + std::round(toPixels.tx - parentToPixels.tx);
    toPixels.ty = parentToPixels.ty + std::round(toPixels.ty - parentToPixels.ty);
    if (node.clip)
        clip = clip.intersected(rounded(toPixels.map(*node.clip)));
    for (const auto& child : node.children)
        addTile(*child, toPixels, clip, alpha, list, how);
}

/// Lists a piece of a list as one picture of what it shows, drawn once and then only placed while the list scrolls,
/// and in which only what changes is drawn again. A piece larger than the screen is taken apart into its own pieces,
/// so that a long form is not one picture of all its rows. So is a group that `moving`, unless it is larger than the
/// screen.
bool addTile(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list,
             const Listing& how, bool moving) {
    const Transform toPixels = parentToPixels * node.transform();
    if (node.art || node.layer || node.tiles || !toPixels.upright() || toPixels.a <= 0 || toPixels.d <= 0) {
        if (!how.ahead)
            add(node, parentToPixels, clip, alpha, list, how);
        return true;
    }
    const float shown = strength(alpha, node);
    const Rect box = toPixels.map(node.bounds());
    const float margin = largestOverhang * std::max(toPixels.a, toPixels.d);
    const Rect near = box.inset(-margin);
    if (!node.visible || shown <= 0 || box.empty())
        return true;
    // Ahead, what lies a screenful or more away is not wanted yet. The pieces in view are listed too: some may lie
    // under a bar that the list slides out from.
    const Rect within = how.ahead ? clip.inset(-clip.width, -clip.height) : clip;
    if (!near.intersects(within))
        return true;
    const auto takeApart = [&] {
        const Rect inner = node.clip ? clip.intersected(rounded(toPixels.map(*node.clip))) : clip;
        for (const auto& child : node.children)
            addTile(*child, toPixels, inner, shown, list, how);
        return true;
    };
    if (box.width * box.height > how.screenPixels) {
        if (moving)
            return false;
        return takeApart();
    }

    Point origin{std::floor(near.left()), std::floor(near.top())};
    const Transform toTile = Transform::of({-origin.x, -origin.y}, {1, 1}) * toPixels;
    Rect area{0, 0, std::ceil(near.right()) - origin.x, std::ceil(near.bottom()) - origin.y};
    if (node.clip)
        area = area.intersected(rounded(toTile.map(*node.clip)));
    auto content = std::make_shared<DisplayList>();
    for (const auto& child : node.children)
        add(*child, toTile, area, 1, *content, {});
    // Only what the content reaches is kept; and what it has reached, so that a badge that pulses does not make the
    // picture anew in each frame.
    Rect used;
    for (const DrawItem& item : *content)
        used = used.united(item.reach);
    if (used.empty())
        return true;
    if (node.layerArt)
        used = used.united(node.tileArea).intersected(area);
    node.tileArea = used;
    moveBy(*content, {-used.x, -used.y});
    origin = {origin.x + used.x, origin.y + used.y};
    area = {0, 0, used.width, used.height};
    const bool opaque = dropCovered(*content, area).empty();
    // A group that moves is then listed as it is, and no picture of it is made ahead unless it was merely unready.
    // Ahead, the parts are listed too, however the frame will list them, so that the painter makes their pixels while
    // the loop is idle: a picture file is then not decoded, nor a text set, in the frame in which it first shows, as
    // when a card rolls in from beneath the edge of its band.
    const auto listParts = [&](bool unready = false) {
        if (moving && !how.ahead) {
            node.movingAsParts = !unready;
            return false;
        }
        DisplayList parts = *content;
        moveBy(parts, origin);
        for (DrawItem& item : parts) {
            item.reach = item.reach.intersected(within);
            item.alpha *= shown;
            if (!item.reach.empty())
                (how.ahead ? *how.ahead : list).push_back(std::move(item));
        }
        return !moving;
    };

    if (moving && how.ahead && node.movingAsParts)
        return listParts();
    const auto before = std::exchange(node.layerContent, content);
    // A picture pays where the parts overlap, as on a card, so that drawing them would touch its pixels more than
    // once. A row of a few words and an icon on nothing is quicker drawn as it is than blended whole.
    float partsPixels = 0;
    for (const DrawItem& item : *content)
        partsPixels += item.reach.width * item.reach.height;
    if (partsPixels <= area.width * area.height) {
        node.layerArt.reset();
        // What it holds may be pieces of their own, such as a panel among a few lines: at full strength, it looks the
        // same taken apart.
        const bool holdsGroups = std::ranges::any_of(node.children, [](const auto& child) { return !child->art; });
        if (!moving && shown >= 1 && holdsGroups)
            return takeApart();
        return listParts();
    }
    if (!before || *before != *content || !node.layerArt || node.layerArt->size != area.size()) {
        // A piece that changes much of itself from frame to frame, as one that grows does, is drawn as it is: into
        // its picture and from it would be twice. So is one that shows for the first time without having been made
        // ready ahead: its picture is made while the loop is idle, or else in the next frame.
        const Rect changed = before ? difference(*before, *content) : area;
        node.layerArt.reset();
        if (changed.width * changed.height > area.width * area.height / 2 && (before || !how.ahead)) {
            // Listed as its picture in the next frame, once it is ready or has stopped changing: the two look
            // alike but for a level here and there, at round corners, and a window that showed the parts for
            // want of a frame would go on showing them where a whole drawing gives the picture.
            if (how.interim && !how.ahead)
                *how.interim = true;
            return listParts(!before);
        }
        node.layerArt = std::make_shared<const Art>(
            Art{area.size(), LayerArt{reinterpret_cast<std::uintptr_t>(&node), content, opaque}});
    }
    DrawItem item{.art = node.layerArt, .alpha = shown};
    item.transform = Transform::of(origin, {1, 1});
    place(std::move(item), node, within, how.ahead ? *how.ahead : list);
    if (moving && !how.ahead) {
        node.movingAsParts = false;
        if (how.interim)
            *how.interim = true;
    }
    return true;
}

/// Whether the group has moved since the last frame within its parent, as one. Ahead, it is as the frame found it.
/// Where it stands is taken in its parent's units: within a parent that grows, as a card that pops up does, what
/// stays in its place changes with it, and a picture of it would be drawn anew in every frame.
bool movesAsOne(Node& node, const Transform& toPixels, const Listing& how) {
    if (how.ahead || node.movingPass == how.pass)
        return node.movingAsOne;
    node.movingPass = how.pass;
    const Point offset{node.transform().tx, node.transform().ty};
    const bool movable = !node.art && !node.children.empty() && toPixels.upright() && toPixels.a > 0 && toPixels.d > 0;
    const auto before = std::exchange(node.drawnOffset, offset);
    node.movingAsOne = movable && before && (before->x != offset.x || before->y != offset.y);
    return node.movingAsOne;
}

/// Lists a group that moves as one as the picture of what it holds, placed on whole pixels, so that its picture stays
/// the same wherever it, and a parent that moves too, may stand. With `fadesAsOne`, `alpha` is that of a picture that
/// it is lifted out of, which fades as one.
bool addMoving(Node& node, const Transform& parentToPixels, const Rect& clip, float alpha, DisplayList& list,
               const Listing& how, bool fadesAsOne) {
    // One that fades as it moves is drawn as its parts, each at that strength, as it always was; as one picture, its
    // parts would no longer show through each other.
    if (strength(fadesAsOne ? 1 : alpha, node) < 1)
        return false;
    const Transform toPixels = parentToPixels * node.transform();
    const Point shift{std::round(toPixels.tx) - toPixels.tx, std::round(toPixels.ty) - toPixels.ty};
    return addTile(node, Transform::of(shift, {1, 1}) * parentToPixels, clip, alpha, list, how, true);
}

void add(Node& node, const Transform& parentToPixels, Rect clip, float alpha, DisplayList& list, const Listing& how) {
    const float parentAlpha = alpha;
    alpha = strength(alpha, node);
    if (!node.visible)
        return;
    // Ahead, a scene during its effect is listed as its picture, which its frames then only move, fade and update;
    // and so are the pieces of its lists, which the frames show once it has come to rest, at whatever strength.
    if (node.layer && how.layers && how.ahead) {
        addLayer(node, parentToPixels, clip, alpha, list, how);
        addGroup(node, parentToPixels * node.transform(), clip, 1, list, how);
        return;
    }
    if (alpha <= 0)
        return;
    const Transform toPixels = parentToPixels * node.transform();
    if (node.art) {
        if (!how.ahead)
            addLeaf(node, toPixels, clip, alpha, list);
        return;
    }
    if (node.layer && how.layers && addLayer(node, parentToPixels, clip, alpha, list, how))
        return;
    if (node.tiles && how.layers && toPixels.upright() && toPixels.a > 0 && toPixels.d > 0)
        return addTiles(node, parentToPixels, clip, alpha, list, how);
    if (how.layers && movesAsOne(node, toPixels, how) && addMoving(node, parentToPixels, clip, parentAlpha, list, how))
        return;
    addGroup(node, toPixels, clip, alpha, list, how);
}

void addGroup(Node& node, const Transform& toPixels, Rect clip, float alpha, DisplayList& list, const Listing& how) {
    if (node.clip)
        clip = clip.intersected(rounded(toPixels.map(*node.clip)));
    if (!toPixels.map(node.bounds().inset(-largestOverhang)).intersects(clip))
        return;
    for (const auto& child : node.children)
        add(*child, toPixels, clip, alpha, list, how);
}

bool looksSame(const Art& one, const Art& other);

/// Whether the two items are the same art, or arts that look alike, placed alike.
bool alike(const DrawItem& one, const DrawItem& other) {
    return one.transform == other.transform && one.frame == other.frame && one.reach == other.reach &&
           one.alpha == other.alpha && one.zooming == other.zooming &&
           (one.art == other.art || looksSame(*one.art, *other.art));
}

/// Whether two arts draw the same pixels: a screen that builds its rows anew from the same data, as the lobby does each
/// time it shows, then has nothing to draw again. A layer's name only tells the painter where it keeps its picture.
bool looksSame(const Art& one, const Art& other) {
    if (one.size != other.size || one.content.index() != other.content.index())
        return false;
    return std::visit(
        [&other](const auto& art) {
            using Kind = std::decay_t<decltype(art)>;
            const Kind& that = std::get<Kind>(other.content);
            if constexpr (!std::is_same_v<Kind, LayerArt>) {
                return art == that;
            } else {
                return art.opaque == that.opaque && art.content && that.content &&
                       (art.content == that.content || drawnAlike(*art.content, *that.content));
            }
        },
        one.content);
}

/// Where the item looks different: of a picture that stays where it was, only what changed in it.
Rect changedPart(const DrawItem& before, const DrawItem& after) {
    const auto* was = std::get_if<LayerArt>(&before.art->content);
    const auto* is = std::get_if<LayerArt>(&after.art->content);
    // A layer kept under the same name is compared by its content, below.
    if (!(was && is && was->id == is->id) && alike(before, after))
        return {};
    const DrawItem placed{.art = before.art,
                          .transform = after.transform,
                          .frame = after.frame,
                          .reach = after.reach,
                          .alpha = after.alpha,
                          .zooming = after.zooming};
    if (!was || !is || was->id != is->id || !was->content || !is->content || before.art->size != after.art->size ||
        placed != before || after.transform != Transform::of({after.frame.x, after.frame.y}, {1, 1}))
        return before.reach.united(after.reach);
    return difference(*was->content, *is->content).moved(after.frame.x, after.frame.y).intersected(after.reach);
}

} // namespace

DisplayList flatten(Node& root, const Transform& toPixels, Rect screen, bool layers, bool* interim) {
    DisplayList list;
    // The stage is listed on the event thread alone.
    static std::uint64_t passes = 0;
    add(root, toPixels, screen, 1, list,
        {.layers = layers, .screenPixels = screen.width * screen.height, .interim = interim, .pass = ++passes});
    dropCovered(list, screen);
    return list;
}

DisplayList flattenAhead(Node& root, const Transform& toPixels, Rect screen) {
    DisplayList list;
    DisplayList ahead;
    add(root, toPixels, screen, 1, list,
        {.layers = true, .ahead = &ahead, .screenPixels = screen.width * screen.height});
    return ahead;
}

DisplayList unpacked(std::span<const DrawItem> list) {
    DisplayList open;
    open.reserve(list.size());
    for (const DrawItem& item : list) {
        const auto* layer = std::get_if<LayerArt>(&item.art->content);
        const Point at{item.frame.x, item.frame.y};
        if (!layer || !layer->content || !layer->opaque || item.alpha < 1 || item.transform != Transform{}) {
            open.push_back(item);
            continue;
        }
        for (DrawItem part : *layer->content) {
            part.transform = Transform::of(at, {1, 1}) * part.transform;
            part.frame = part.frame.moved(at.x, at.y);
            part.reach = part.reach.moved(at.x, at.y).intersected(item.reach);
            if (!part.reach.empty())
                open.push_back(std::move(part));
        }
    }
    return open;
}

bool drawnAlike(std::span<const DrawItem> one, std::span<const DrawItem> other) {
    return std::ranges::equal(one, other, alike);
}

void takeLooks(std::span<const DrawItem> before, DisplayList& after) {
    const auto take = [](const DrawItem& was, DrawItem& is) {
        const bool same = was.art == is.art || alike(was, is);
        // A layer keeps its own name, under which the painter takes over the picture of the one it looks like.
        const auto* layer = std::get_if<LayerArt>(&was.art->content);
        const auto* other = std::get_if<LayerArt>(&is.art->content);
        if (same && (!layer || !other || layer->id == other->id))
            is.art = was.art;
        return same;
    };
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t front = 0;
    if (before.size() == after.size()) {
        for (; front < common; ++front)
            take(before[front], after[front]);
        return;
    }
    for (; front < common && take(before[front], after[front]); ++front) {
    }
    for (std::size_t back = 1; front + back <= common && take(before[before.size() - back], after[after.size() - back]);
         ++back) {
    }
}

std::vector<Rect> differences(std::span<const DrawItem> before, std::span<const DrawItem> after) {
    std::vector<Rect> parts;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] == after[i])
            continue;
        Rect part = changedPart(before[i], after[i]);
        if (part.empty())
            continue;
        // What it meets is joined to it, and the join may meet more.
        for (auto other = parts.begin(); other != parts.end();) {
            if (other->intersects(part)) {
                part = part.united(*other);
                parts.erase(other);
                other = parts.begin();
            } else {
                ++other;
            }
        }
        parts.push_back(part);
    }
    return parts;
}

Rect difference(std::span<const DrawItem> before, std::span<const DrawItem> after) {
    Rect changed;
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                changed = changed.united(changedPart(before[i], after[i]));
        }
        return changed;
    }
    const auto [firstBefore, firstAfter] =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end(), alike);
    const auto [lastBefore, lastAfter] = std::mismatch(before.rbegin(), std::reverse_iterator(firstBefore),
                                                       after.rbegin(), std::reverse_iterator(firstAfter), alike);
    for (const auto& items : {std::span(firstBefore, lastBefore.base()), std::span(firstAfter, lastAfter.base())}) {
        for (const DrawItem& item : items)
            changed = changed.united(item.reach);
    }
    return changed;
}

} // namespace pikora
