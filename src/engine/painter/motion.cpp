#include "engine/painter/motion.h"

#include "engine/painter/layers.h"
#include "engine/painter/qt.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_map>

namespace pikora {
namespace {

/// The layer whose picture the item places as it is, on whole pixels at full strength: the canvas then holds the
/// picture's own pixels where it shows, if it is opaque.
const LayerArt* placedLayer(const DrawItem& item) {
    const auto* layer = std::get_if<LayerArt>(&item.art->content);
    return layer && layer->content && item.alpha >= 1 &&
                   item.transform == Transform::of({item.frame.x, item.frame.y}, {1, 1})
               ? layer
               : nullptr;
}

/// The colour of the plain sheet right beneath all of the item where it shows, if one is: the canvas then holds there
/// the item's picture laid on that colour, whether the picture is drawn so or over the sheet.
std::optional<Color> groundOf(std::span<const DrawItem> list, std::size_t index) {
    const Rect shown = list[index].frame.intersected(list[index].reach);
    for (std::size_t below = index; below-- > 0;) {
        const DrawItem& under = list[below];
        if (!under.reach.intersects(shown))
            continue;
        if (const auto fill = plainFill(under); fill && under.frame.intersected(under.reach).contains(shown))
            return fill;
        return std::nullopt;
    }
    return std::nullopt;
}

QPoint cornerOf(const DrawItem& item) {
    return toQt(item.frame).toRect().topLeft();
}

QRect shownPart(const DrawItem& item, const QRect& canvas) {
    return toQt(item.reach.intersected(item.frame)).toRect() & canvas;
}

/// Of each of the items at `indices`, in the order of the list, where it shows with nothing of the list in front of it.
std::vector<QRegion> uncovered(std::span<const DrawItem> list, std::span<const std::size_t> indices,
                               const QRect& canvas) {
    std::vector<QRegion> parts(indices.size());
    QRegion front;
    std::size_t next = list.size();
    for (std::size_t at = indices.size(); at-- > 0;) {
        for (; next > indices[at] + 1; --next) {
            if (const QRect reach = toQt(list[next - 1].reach).toRect() & canvas; !reach.isEmpty())
                front += reach;
        }
        parts[at] = QRegion(shownPart(list[indices[at]], canvas)) - front;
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

QRegion Motion::move(const DisplayList& list, QImage& canvas, const QRect& area, const Layers& layers) {
    if (last_.empty() || canvas.cacheKey() != canvasKey_ || canvas.depth() != 32)
        return area;
    std::unordered_map<std::uintptr_t, std::size_t> before;
    for (std::size_t index = 0; index < last_.size(); ++index) {
        if (const LayerArt* layer = placedLayer(last_[index]))
            before.emplace(layer->id, index);
    }
    // Each picture that only moved, with where it was and how far it went.
    struct Moved {
        std::size_t now;
        std::size_t then;
        QPoint by;
        /// Where, in the canvas, its pixels are the picture's own.
        QRegion own;
    };
    std::vector<Moved> moved;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const LayerArt* layer = placedLayer(list[index]);
        const auto found = layer ? before.find(layer->id) : before.end();
        if (found == before.end())
            continue;
        const DrawItem& was = last_[found->second];
        const LayerArt& wasLayer = std::get<LayerArt>(was.art->content);
        const QPoint by = cornerOf(list[index]) - cornerOf(was);
        if (by.isNull() || was.art->size != list[index].art->size)
            continue;
        // The canvas holds the very pixels of an opaque picture, those that one with gaps makes on a plain sheet, as a
        // tile with round corners on a list's paper, and elsewhere those of its opaque parts, such as the insides of
        // its cards. The picture is yet as the last frame drew it.
        const QPoint at = cornerOf(list[index]);
        const Layers::Picture* picture = layers.kept(wasLayer);
        const auto ground = groundOf(list, index);
        QRegion own;
        if ((picture && picture->opaque) || (ground && ground == groundOf(last_, found->second))) {
            own = toQt(list[index].frame).toRect();
        } else if (picture) {
            for (const QRect& part : picture->solid)
                own += part.translated(at);
        }
        // What changed in it since, such as a tile's countdown, is drawn anew.
        if (wasLayer.content != layer->content && *wasLayer.content != *layer->content)
            own -= toQt(difference(*wasLayer.content, *layer->content)).toAlignedRect().translated(at);
        if (!own.isEmpty())
            moved.push_back({index, found->second, by, own});
    }
    if (moved.empty())
        return area;
    // Pixels that move by different offsets could overwrite each other's: only those of the offset that most pixels
    // moved by are moved, as all do in a slide or a scroll.
    const QRect whole = canvas.rect();
    std::vector<std::pair<QPoint, qint64>> offsets;
    for (const Moved& one : moved) {
        const QRect shown = shownPart(list[one.now], whole);
        const qint64 pixels = qint64{shown.width()} * shown.height();
        const auto same = std::ranges::find(offsets, one.by, &std::pair<QPoint, qint64>::first);
        if (same == offsets.end())
            offsets.emplace_back(one.by, pixels);
        else
            same->second += pixels;
    }
    const QPoint by = std::ranges::max(offsets, {}, &std::pair<QPoint, qint64>::second).first;
    std::erase_if(moved, [&](const Moved& one) { return one.by != by; });

    std::vector<std::size_t> now(moved.size());
    std::ranges::transform(moved, now.begin(), &Moved::now);
    std::vector<std::size_t> then(moved.size());
    std::ranges::transform(moved, then.begin(), &Moved::then);
    // The list is back to front, and so are the pictures, even where two have swapped places in it.
    std::vector<std::size_t> thenSorted = then;
    std::ranges::sort(thenSorted);
    const std::vector<QRegion> shownNow = uncovered(list, now, whole);
    const std::vector<QRegion> shownThen = uncovered(last_, thenSorted, whole);
    QRegion into;
    for (std::size_t one = 0; one < moved.size(); ++one) {
        const auto at = std::ranges::lower_bound(thenSorted, then[one]) - thenSorted.begin();
        into += shownNow[one] & shownThen[static_cast<std::size_t>(at)].translated(by) & moved[one].own;
    }
    into &= area;
    if (into.isEmpty())
        return area;
    shift(canvas, into, by);
    return QRegion(area) - into;
}

void Motion::drawn(const DisplayList& list, const QImage& canvas) {
    last_ = list;
    canvasKey_ = canvas.cacheKey();
}

} // namespace pikora
