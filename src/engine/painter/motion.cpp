#include "engine/painter/motion.h"

#include "engine/painter/layers.h"
#include "engine/painter/qt.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>

namespace pikora {
namespace {

QRect pixelsOf(const Rect& rect) {
    return toQt(rect).toRect();
}

/// A plain rectangle without corners, stroke or shadow, however see-through: it changes every pixel under it alike.
bool evenFill(const DrawItem& item) {
    const auto* shape = std::get_if<ShapeArt>(&item.art->content);
    return shape && item.transform.upright() && shape->radius <= 0 && shape->strokeWidth <= 0 &&
           shape->shadow.blur <= 0 && shape->fill.from == shape->fill.to;
}

const LayerArt* layerOf(const DrawItem& item) {
    return std::get_if<LayerArt>(&item.art->content);
}

/// Whether the two show the same, as an art that is not a layer's does.
bool sameContent(const DrawItem& was, const DrawItem& item) {
    const LayerArt* then = layerOf(was);
    const LayerArt* now = layerOf(item);
    return !now || then->content == now->content || (then->content && now->content && *then->content == *now->content);
}

/// What the item is known by from one frame to the next: a layer by its name, as its art is made anew for each frame,
/// anything else by its art.
std::uintptr_t nameOf(const DrawItem& item) {
    const LayerArt* layer = layerOf(item);
    return layer ? layer->id : reinterpret_cast<std::uintptr_t>(item.art.get());
}

/// How far the item moved since it was `was`, if it did so by whole pixels and nothing else about where and how it
/// is drawn changed, so that it is drawn as before, only elsewhere: what is upright and neither mirrored nor turned,
/// whose pixels are made once and copied, or traced on whole pixels. Not a corner of one pixel, which Qt traces a
/// little otherwise depending on where it lies; nor a gradient, which Qt works out from where each pixel lies on the
/// canvas, and which rounds a level otherwise in a row here and there once it is elsewhere.
std::optional<QPoint> movedBy(const DrawItem& was, const DrawItem& item) {
    if (!!layerOf(was) != !!layerOf(item) || was.alpha != item.alpha || was.zooming != item.zooming ||
        was.art->size != item.art->size || !item.transform.upright() || item.transform.a <= 0 || item.transform.d <= 0)
        return std::nullopt;
    if (const auto* shape = std::get_if<ShapeArt>(&item.art->content);
        shape && ((shape->radius > 0 && shape->radius <= 1) || shape->fill.from != shape->fill.to))
        return std::nullopt;
    const float dx = item.frame.x - was.frame.x;
    const float dy = item.frame.y - was.frame.y;
    if (dx != std::round(dx) || dy != std::round(dy) || item.frame != was.frame.moved(dx, dy))
        return std::nullopt;
    const Transform& to = item.transform;
    const Transform& from = was.transform;
    if (to.a != from.a || to.b != from.b || to.c != from.c || to.d != from.d || to.tx != from.tx + dx ||
        to.ty != from.ty + dy)
        return std::nullopt;
    return QPoint(static_cast<int>(dx), static_cast<int>(dy));
}

/// Where the item hides what lies behind it, as far as is known without drawing it.
QRegion coverOf(const DrawItem& item, const Layers& layers) {
    const LayerArt* layer = layerOf(item);
    if (!layer)
        return pixelsOf(opaquePart(item));
    const Layers::Picture* picture = layers.kept(*layer);
    if (!picture || item.alpha < 1 || item.transform != Transform::of({item.frame.x, item.frame.y}, {1, 1}))
        return {};
    const QRect frame = pixelsOf(item.frame);
    if (picture->opaque)
        return frame & pixelsOf(item.reach);
    QRegion solid;
    for (const QRect& part : picture->solid)
        solid += part.translated(frame.topLeft());
    return solid & pixelsOf(item.reach);
}

/// Of each item of the list that `wanted` tells, where it shows within `clip`: where it reaches, less what items in
/// front of it hide.
std::vector<QRegion> shownParts(std::span<const DrawItem> list, const std::vector<bool>& wanted, const Layers& layers,
                                const QRect& clip) {
    std::vector<QRegion> parts(list.size());
    QRegion hidden;
    const auto lowest = std::ranges::find(wanted, true) - wanted.begin();
    for (auto index = static_cast<std::ptrdiff_t>(list.size()); index-- > lowest;) {
        const DrawItem& item = list[static_cast<std::size_t>(index)];
        const QRect reach = pixelsOf(item.reach) & clip;
        if (reach.isEmpty())
            continue;
        if (wanted[static_cast<std::size_t>(index)])
            parts[static_cast<std::size_t>(index)] = hidden.isEmpty() ? QRegion(reach) : QRegion(reach) - hidden;
        if (index > lowest)
            hidden += coverOf(item, layers) & reach;
    }
    return parts;
}

/// Moves each pixel of `into` from where it lies less `by`, row by row and span by span in the order that reads each
/// pixel before it is overwritten.
void shift(QImage& canvas, const QRegion& into, QPoint by) {
    const std::vector<QRect> rects(into.begin(), into.end());
    const qsizetype stride = canvas.bytesPerLine();
    uchar* const bits = canvas.bits();
    constexpr int pixel = sizeof(QRgb);
    // A region's rectangles come in bands of rows, from the top, each from the left.
    std::vector<std::span<const QRect>> bands;
    for (std::size_t start = 0; start < rects.size();) {
        std::size_t end = start + 1;
        for (; end < rects.size() && rects[end].top() == rects[start].top(); ++end) {
        }
        bands.emplace_back(rects.data() + start, end - start);
        start = end;
    }
    if (by.y() > 0)
        std::ranges::reverse(bands);
    for (const std::span<const QRect> band : bands) {
        const QRect& first = band.front();
        if (by.x() == 0 && band.size() == 1 && first.left() == 0 && first.width() == canvas.width() &&
            stride == qsizetype{pixel} * canvas.width()) {
            // Whole rows that only move up or down lie in one run of memory.
            std::memmove(bits + first.top() * stride, bits + (first.top() - by.y()) * stride,
                         static_cast<std::size_t>(first.height()) * stride);
            continue;
        }
        const auto moveRow = [&](int y) {
            uchar* const row = bits + y * stride;
            const uchar* const from = bits + (y - by.y()) * stride;
            const auto one = [&](const QRect& span) {
                std::memmove(row + span.left() * pixel, from + (span.left() - by.x()) * pixel,
                             static_cast<std::size_t>(span.width()) * pixel);
            };
            if (by.x() > 0)
                std::for_each(band.rbegin(), band.rend(), one);
            else
                std::ranges::for_each(band, one);
        };
        if (by.y() > 0) {
            for (int y = first.bottom(); y >= first.top(); --y)
                moveRow(y);
        } else {
            for (int y = first.top(); y <= first.bottom(); ++y)
                moveRow(y);
        }
    }
}

} // namespace

QRegion Motion::move(const DisplayList& list, QImage& canvas, const QRegion& area, const Layers& layers) {
    if (last_.empty() || canvas.cacheKey() != canvasKey_ || canvas.depth() != 32)
        return area;
    std::unordered_multimap<std::uintptr_t, std::size_t> before;
    for (std::size_t index = 0; index < last_.size(); ++index)
        before.emplace(nameOf(last_[index]), index);

    // Pixels that move by different offsets could overwrite each other's: only those of the offset that most pixels
    // moved by are moved, as all do in a slide or a scroll.
    std::vector<std::pair<QPoint, qint64>> offsets;
    for (const DrawItem& item : list) {
        const auto [from, to] = before.equal_range(nameOf(item));
        for (auto found = from; found != to; ++found) {
            const auto by = movedBy(last_[found->second], item);
            if (!by || by->isNull())
                continue;
            const qint64 pixels = qint64{pixelsOf(item.reach).width()} * pixelsOf(item.reach).height();
            const auto same = std::ranges::find(offsets, *by, &std::pair<QPoint, qint64>::first);
            if (same == offsets.end())
                offsets.emplace_back(*by, pixels);
            else
                same->second += pixels;
        }
    }
    if (offsets.empty())
        return area;
    const QPoint by = std::ranges::max(offsets, {}, &std::pair<QPoint, qint64>::second).first;

    // Each item of the frame is the one before, moved by that offset or left where it was, or new, or changed.
    enum class Kind : std::uint8_t { New, Moved, Still };
    std::vector<Kind> kinds(list.size(), Kind::New);
    std::vector<std::size_t> was(list.size(), 0);
    std::vector<bool> matched(last_.size(), false);
    std::ptrdiff_t lastMatched = -1;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const DrawItem& item = list[index];
        const auto [from, to] = before.equal_range(nameOf(item));
        for (auto found = from; found != to && kinds[index] == Kind::New; ++found) {
            const DrawItem& then = last_[found->second];
            const auto moved = matched[found->second] ? std::nullopt : movedBy(then, item);
            if (!moved || (*moved != by && !moved->isNull()))
                continue;
            // A layer is the same only if what it shows is; one that moved may have changed inside, where it is then
            // drawn anew, if its picture is placed as it is, pixel for pixel.
            if (!sameContent(then, item) && (moved->isNull() || !layerOf(then)->content || !layerOf(item)->content ||
                                             item.transform != Transform::of({item.frame.x, item.frame.y}, {1, 1})))
                continue;
            kinds[index] = moved->isNull() ? Kind::Still : Kind::Moved;
            was[index] = found->second;
            matched[found->second] = true;
        }
        if (kinds[index] == Kind::New)
            continue;
        // The items are drawn back to front: those that swapped places would cover each other otherwise.
        if (static_cast<std::ptrdiff_t>(was[index]) < lastMatched)
            return area;
        lastMatched = static_cast<std::ptrdiff_t>(was[index]);
    }

    // Where what shows now differs from what showed the offset away before, which is drawn anew: what is new, changed
    // or gone where it shows; what stays, unless it changes each pixel alike, where it shows then or now; the edge of
    // a plain fill that stays, and of what moves where a clip cuts it differently.
    // Only what shows within the area counts, now and the offset away before; what moves as a whole only hides.
    const QRect whole = canvas.rect();
    const QRect clipNow = area.boundingRect() & whole;
    const QRect clipThen = area.boundingRect().translated(-by) & whole;
    const auto cutAnew = [&](std::size_t index) {
        return pixelsOf(list[index].reach) != pixelsOf(last_[was[index]].reach).translated(by);
    };
    std::vector<bool> wantedNow(list.size(), false);
    std::vector<bool> wantedThen(last_.size(), false);
    for (std::size_t index = 0; index < list.size(); ++index) {
        wantedNow[index] = kinds[index] != Kind::Moved || cutAnew(index);
        if (kinds[index] != Kind::New)
            wantedThen[was[index]] = wantedNow[index];
    }
    for (std::size_t index = 0; index < last_.size(); ++index)
        wantedThen[index] = wantedThen[index] || !matched[index];
    const std::vector<QRegion> shownNow = shownParts(list, wantedNow, layers, clipNow);
    const std::vector<QRegion> shownThen = shownParts(last_, wantedThen, layers, clipThen);
    QRegion redrawn;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const DrawItem& item = list[index];
        if (kinds[index] == Kind::New) {
            redrawn += shownNow[index];
            continue;
        }
        const QRegion either = shownNow[index] + shownThen[was[index]].translated(by);
        const DrawItem& then = last_[was[index]];
        if (kinds[index] == Kind::Still) {
            // Where a clip, or what it lies under, cuts it otherwise, its edge is elsewhere too.
            const QRegion filled(pixelsOf(item.frame.intersected(item.reach)));
            const QRegion filledThen(pixelsOf(then.frame.intersected(then.reach)));
            redrawn += evenFill(item) ? either & (filled ^ filledThen.translated(by)) : either;
            continue;
        }
        if (cutAnew(index))
            redrawn += either & (QRegion(pixelsOf(item.reach)) ^ QRegion(pixelsOf(then.reach).translated(by)));
        // What changed inside a picture that moved, such as a tile's countdown.
        if (const LayerArt* layer = layerOf(item); layer && !sameContent(then, item))
            redrawn += toQt(difference(*layerOf(then)->content, *layer->content))
                           .toAlignedRect()
                           .translated(pixelsOf(item.frame).topLeft());
    }
    for (std::size_t index = 0; index < last_.size(); ++index) {
        if (!matched[index])
            redrawn += shownThen[index].translated(by);
    }
    const QRegion into = (area & whole & whole.translated(by)) - redrawn;
    if (into.isEmpty())
        return area;
    shift(canvas, into, by);
    return area - into;
}

void Motion::drawn(const DisplayList& list, const QImage& canvas) {
    last_ = list;
    canvasKey_ = canvas.cacheKey();
}

} // namespace pikora
