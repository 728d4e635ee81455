#include "engine/painter/layers.h"

#include "engine/painter/qt.h"

#include <QPainter>

#include <algorithm>

namespace pikora {
namespace {

/// How the row is within `left` and `right`, and its longest run of opaque pixels there.
Layers::Row rowIn(const QImage& pixels, int y, int left, int right) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    const auto* end = row + right + 1;
    const auto opaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    const int first = qAlpha(row[left]);
    if ((first == 0 || first == 255) &&
        std::all_of(row + left, end, [first](QRgb pixel) { return qAlpha(pixel) == first; }))
        return first == 0 ? Layers::Row{} : Layers::Row{Layers::Fill::Opaque, left, right};
    Layers::Row found{Layers::Fill::Mixed};
    for (const auto* start = std::find_if(row + left, end, opaque); start != end;) {
        const auto* stop = std::find_if_not(start, end, opaque);
        if (stop - start > found.right - found.left + 1) {
            found.left = static_cast<int>(start - row);
            found.right = static_cast<int>(stop - row) - 1;
        }
        start = std::find_if(stop, end, opaque);
    }
    return found;
}

/// Solid parts smaller than this hide too little to be worth following.
constexpr qint64 leastSolid = 64 * 64;

/// The opaque rectangles that the rows' runs make, largest first, from the row at `top`. One goes on down as long as
/// each row's run is just as wide, as down the straight middle of a card; the rows of a round corner, which widen or
/// narrow from row to row, start new ones, too small to keep.
std::vector<QRect> solidParts(const std::vector<Layers::Row>& rows, int top) {
    std::vector<QRect> parts;
    QRect open;
    const auto close = [&] {
        if (qint64{open.width()} * open.height() >= leastSolid)
            parts.push_back(open);
        open = QRect();
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Layers::Row& row = rows[index];
        const int y = top + static_cast<int>(index);
        if (!open.isNull() && row.left == open.left() && row.right == open.right()) {
            open.setBottom(y);
            continue;
        }
        close();
        if (row.right >= row.left)
            open = QRect(QPoint(row.left, y), QPoint(row.right, y));
    }
    close();
    std::ranges::sort(parts, std::greater{}, [](const QRect& part) { return qint64{part.width()} * part.height(); });
    return parts;
}

} // namespace

void drawAnew(QPainter& painter, const Layers::Draw& draw, std::span<const DrawItem> items, const QRect& part) {
    // Drawing a part before leaves its clip, opacity, transform and smoothing on the painter, which would cut this
    // clear short, so that the items blend over their old pixels: a see-through sheet twice, a new label over the old
    // one.
    painter.setClipping(false);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    painter.resetTransform();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(part, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw(painter, items, part, nullptr);
}

Layers::Picture& Layers::keptFor(const LayerArt& layer, QSize pixels) {
    if (const auto found = layers_.find(layer.id); found != layers_.end())
        return found->second;
    if (keeping_ == Keeping::Whole)
        return layers_[layer.id];
    // A piece built anew from the same data, as a list's rows are each time their screen shows, takes over the
    // pixels of a kept picture whose content looks the same, as the one it replaces does.
    for (const auto& [id, picture] : layers_) {
        if (picture.drawn && picture.pixels.size() == pixels && drawnAlike(*picture.drawn, *layer.content))
            return layers_[layer.id] = picture;
    }
    return layers_[layer.id];
}

const Layers::Picture& Layers::picture(const LayerArt& layer, Size size) {
    const QSize pixels = QSizeF(size.width, size.height).toSize();
    Picture& kept = keptFor(layer, pixels);
    // Content is never changed once listed: the very same content shows just what was drawn from it.
    const bool anew =
        kept.pixels.size() != pixels || !kept.drawn || (keeping_ == Keeping::Whole && kept.drawn != layer.content);
    if (!anew && keeping_ == Keeping::Whole)
        return kept;
    if (anew) {
        kept.pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        kept.onGround = QImage();
    }
    const Rect whole{0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    // Each part that changed by itself, such as a countdown in one tile of a screen and its ticker in another, rather
    // than all that lies between them.
    std::vector<Rect> changed;
    if (anew)
        changed = {whole};
    else if (kept.drawn->size() == layer.content->size())
        changed = differences(*kept.drawn, *layer.content);
    else
        changed = {difference(*kept.drawn, *layer.content)};
    for (Rect& part : changed)
        part = part.intersected(whole);
    std::erase_if(changed, [](const Rect& part) { return part.empty(); });
    kept.drawn = layer.content;
    if (changed.empty())
        return kept;
    // Drawn with transparency, and then marked opaque if it is, as a screen mostly is: an opaque picture is copied
    // rather than blended, which is several times quicker.
    kept.pixels.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&kept.pixels);
    for (const Rect& part : changed)
        drawAnew(painter, draw_, *layer.content, toQt(part).toRect());
    painter.end();
    QRect redrawn;
    bool opaque = anew || kept.opaque;
    for (const Rect& part : changed) {
        const QRect drawn = toQt(part).toRect();
        kept.groundStale |= drawn;
        redrawn |= drawn;
        opaque = opaque && opaqueIn(kept.pixels, drawn);
    }
    kept.opaque = opaque;
    if (kept.opaque) {
        kept.solid = {kept.pixels.rect()};
    } else {
        QRect used;
        for (const DrawItem& item : *layer.content)
            used |= toQt(item.reach).toRect();
        used &= kept.pixels.rect();
        // Only the rows redrawn can have changed, unless what the content reaches has.
        const QRect rows = used == kept.used && !anew ? redrawn & used : used;
        kept.used = used;
        kept.rows.resize(used.height());
        for (int y = rows.top(); y <= rows.bottom(); ++y)
            kept.rows[y - used.top()] = rowIn(kept.pixels, y, used.left(), used.right());
        kept.solid = solidParts(kept.rows, used.top());
    }
    kept.pixels.reinterpretAsFormat(kept.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return kept;
}

const Layers::Picture* Layers::kept(const LayerArt& layer) const {
    const auto found = layers_.find(layer.id);
    const bool shows = found != layers_.end() && found->second.drawn && layer.content &&
                       (found->second.drawn == layer.content || *found->second.drawn == *layer.content);
    return shows ? &found->second : nullptr;
}

bool Layers::readyOnGround(const LayerArt& layer, Size size, QRgb ground, const QRect& needed) {
    picture(layer, size);
    Picture& kept = layers_[layer.id];
    if (kept.onGround.size() != kept.pixels.size() || kept.ground != ground || keeping_ == Keeping::Whole) {
        kept.onGround = QImage(kept.pixels.size(), QImage::Format_RGB32);
        kept.ground = ground;
        kept.groundStale = kept.onGround.rect();
    }
    // A little that changed, such as a clock in a tile, is laid on again in the frame.
    constexpr int mostInFrame = 64 * 64;
    qint64 stale = 0;
    for (const QRect& part : kept.groundStale.intersected(needed))
        stale += qint64{part.width()} * part.height();
    return stale <= mostInFrame;
}

const QImage& Layers::onGround(const LayerArt& layer, const QRect& needed) {
    Picture& kept = layers_[layer.id];
    layOnGround(kept, kept.groundStale.intersected(needed));
    return kept.onGround;
}

void Layers::layOnGround(Picture& picture, const QRegion& part) {
    if (part.isEmpty())
        return;
    QPainter painter(&picture.onGround);
    for (const QRect& rect : part) {
        painter.fillRect(rect, QColor::fromRgba(picture.ground));
        painter.drawImage(rect.topLeft(), picture.pixels, rect);
    }
    picture.groundStale -= part;
}

void Layers::keepOnly(const DisplayList& list) {
    shown_.clear();
    for (const DrawItem& item : list) {
        if (const auto* layer = std::get_if<LayerArt>(&item.art->content))
            shown_.insert(layer->id);
    }
    forgetOthers();
    // A picture laid on its ground is a second copy of it: only those that show keep theirs.
    for (auto& [id, picture] : layers_) {
        if (!shown_.contains(id) && !picture.onGround.isNull()) {
            picture.onGround = QImage();
            picture.groundStale = QRegion();
        }
    }
    std::erase_if(madeAhead_, [](const auto& entry) { return entry.second.expired(); });
}

void Layers::forgetOthers() {
    std::erase_if(layers_,
                  [&](const auto& entry) { return !shown_.contains(entry.first) && !ahead_.contains(entry.first); });
}

bool Layers::madeAhead(const DrawItem& item) const {
    const auto made = madeAhead_.find({item.art.get(), item.frame.width, item.frame.height});
    return made != madeAhead_.end() && !made->second.expired();
}

bool Layers::prepare(const DisplayList& upcoming) {
    ahead_.clear();
    bool drawn = false;
    bool ready = true;
    const DrawItem* part = nullptr;
    for (const DrawItem& item : upcoming) {
        const auto* layer = std::get_if<LayerArt>(&item.art->content);
        // Of the rest, only what the painter keeps ready pixels of: pictures, texts and shadows.
        const auto* shape = std::get_if<ShapeArt>(&item.art->content);
        if (!layer && (!shape || shape->shadow.blur > 0) && !std::holds_alternative<LineArt>(item.art->content) &&
            !std::holds_alternative<BitmapArt>(item.art->content) && !madeAhead(item)) {
            ready = ready && !part;
            part = part ? part : &item;
        }
        if (!layer || !layer->content)
            continue;
        ahead_.insert(layer->id);
        const auto kept = layers_.find(layer->id);
        const bool upToDate =
            kept != layers_.end() && kept->second.drawn == layer->content &&
            kept->second.pixels.size() == QSizeF(item.art->size.width, item.art->size.height).toSize();
        if (upToDate)
            continue;
        if (drawn) {
            ready = false;
            continue;
        }
        picture(*layer, item.art->size);
        drawn = true;
    }
    // The pictures of a scene change that has ended, which the frame in which it ended still kept ahead, go as soon
    // as what is ahead of the scene at rest is known, not at the next frame, which a screen at rest may not have.
    forgetOthers();
    // The pieces' pictures first, since one that shows unready costs its frame more than a part does; then their
    // pictures on their grounds.
    if (drawn)
        return ready && !part;
    const auto unlaid = std::ranges::find_if(layers_, [](const auto& entry) {
        return !entry.second.onGround.isNull() && !entry.second.groundStale.isEmpty();
    });
    if (unlaid != layers_.end()) {
        layOnGround(unlaid->second, unlaid->second.groundStale);
        return false;
    }
    if (part) {
        // Drawn where nothing is kept: what is wanted is what drawing it makes, its pixels at the size it shows.
        QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&nowhere);
        draw_(painter, {part, 1}, toQt(part->reach).toRect(), nullptr);
        madeAhead_[{part->art.get(), part->frame.width, part->frame.height}] = part->art;
    }
    return ready;
}

} // namespace pikora
