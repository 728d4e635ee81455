#include "engine/painter/backdrop.h"

#include "engine/displayList.h"
#include "engine/painter/qt.h"

#include <QPainter>

namespace pikora {
namespace {

/// Whether the item is copied or filled in, which is as quick as copying it from the backdrop: an opaque picture, or
/// a plain opaque rectangle. Whatever shows through needs blending.
bool quick(const DrawItem& item) {
    if (item.alpha < 1 || !item.transform.upright())
        return false;
    if (std::holds_alternative<ShapeArt>(item.art->content))
        return plainFill(item).has_value();
    // An opaque screen's picture that is only placed is copied as the backdrop would be.
    if (const auto* layer = std::get_if<LayerArt>(&item.art->content))
        return layer->opaque && item.transform == Transform::of({item.frame.x, item.frame.y}, {1, 1});
    if (const auto* picture = std::get_if<PictureArt>(&item.art->content))
        return picture->opaque && picture->mask.empty() && picture->radius <= 0 && picture->tint == Paint();
    return false;
}

/// The pixels that drawing the items takes blending.
float blended(std::span<const DrawItem> items) {
    float pixels = 0;
    for (const DrawItem& item : items) {
        if (!quick(item))
            pixels += item.reach.width * item.reach.height;
    }
    return pixels;
}

/// Past the first item that changed, a new backdrop takes in what changed within no more than this share of the canvas;
/// and a kept one draws again a change of no more than it in every frame.
constexpr float mostRedrawn = 1.F / 8;

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

} // namespace

void Backdrop::paint(const DisplayList& list, QImage& canvas, const QRegion& area) {
    if (area.isEmpty()) {
        last_ = list;
        return;
    }
    // How much of the canvas the frame redraws.
    float redrawnNow = 0;
    for (const QRect& part : area)
        redrawnNow += static_cast<float>(part.width()) * static_cast<float>(part.height());
    const float canvasPixels = static_cast<float>(canvas.width() * canvas.height());
    const Rect whole{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
    // What lies behind a list may change from frame to frame, such as pictures that drift on a screen seen through a
    // sheet: only that part of the backdrop is drawn again, so that it is kept for the frames that follow rather than
    // drawn anew in the next one. A large part that changes in frame after frame is not still, and is let go.
    bool kept = !still_.empty() && pixels_.size() == canvas.size() && still_.size() <= list.size();
    std::vector<Rect> changed;
    if (kept) {
        const std::span<const DrawItem> now(list.data(), still_.size());
        float redrawn = 0;
        for (const Rect& part : differences(still_, now)) {
            if (const Rect inside = part.intersected(whole); !inside.empty()) {
                changed.push_back(inside);
                redrawn += areaOf(inside);
            }
        }
        const bool large = redrawn > canvasPixels * mostRedrawn;
        kept = !large || !std::exchange(changedMuch_, true);
        if (!large)
            changedMuch_ = false;
    }
    if (kept && !changed.empty()) {
        still_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(still_.size()));
        QPainter painter(&pixels_);
        for (const Rect& part : changed)
            drawAnew(painter, draw_, still_, toQt(part).toRect());
    }
    // What has come to stand still on it since, such as the dimmed sheet of an overlay that has faded in over a
    // screen, is taken in too where it takes much blending, as long as the frames redraw much of the canvas.
    const float quarter = canvasPixels / 4;
    if (kept && redrawnNow >= quarter) {
        std::size_t end = still_.size();
        for (; end < list.size() && end < last_.size() && list[end] == last_[end]; ++end) {
        }
        const std::span<const DrawItem> settled = std::span(list).subspan(still_.size(), end - still_.size());
        if (blended(settled) >= quarter) {
            QPainter painter(&pixels_);
            draw_(painter, settled, toQt(whole).toRect(), nullptr);
            still_.insert(still_.end(), settled.begin(), settled.end());
        }
    }
    if (!kept) {
        pixels_ = QImage();
        still_.clear();
        changedMuch_ = false;
        auto stillEnd = std::mismatch(list.begin(), list.end(), last_.begin(), last_.end()).first;
        // Past the first item that changed, the backdrop may take in more, up to an item that has not changed, as
        // long as what it would draw again in each frame stays small: a sheet over a screen whose ticker runs.
        Rect moved;
        for (auto item = stillEnd; item != list.end() && item - list.begin() < std::ssize(last_); ++item) {
            const auto index = item - list.begin();
            if (*item == last_[index]) {
                stillEnd = item + 1;
                continue;
            }
            moved = moved.united(difference({&last_[index], 1}, {&*item, 1}).intersected(whole));
            if (areaOf(moved) > canvasPixels * mostRedrawn)
                break;
        }
        // It pays for itself where a frame redraws much of the canvas, as a scroll does, over a backdrop that takes
        // blending in much of it.
        if (redrawnNow >= quarter && blended({list.begin(), stillEnd}) >= quarter) {
            pixels_ = QImage(canvas.size(), canvas.format());
            pixels_.fill(Qt::transparent);
            still_.assign(list.begin(), stillEnd);
            QPainter painter(&pixels_);
            draw_(painter, still_, toQt(whole).toRect(), nullptr);
        }
    }
    last_ = list;
    QPainter painter(&canvas);
    draw_(painter, std::span(list).subspan(still_.size()), area, still_.empty() ? nullptr : &pixels_);
}

} // namespace pikora
