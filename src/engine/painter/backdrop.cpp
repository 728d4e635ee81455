#include "engine/painter/backdrop.h"

#include "engine/painter/qt.h"

#include <QPainter>

namespace pikora {
namespace {

/// Whether the item is copied or filled in, which is as quick as copying it from the backdrop: an opaque picture, or
/// a plain opaque rectangle. Whatever shows through needs blending.
bool quick(const DrawItem& item) {
    if (item.alpha < 1 || !item.transform.upright())
        return false;
    if (const auto* shape = std::get_if<ShapeArt>(&item.art->content))
        return shape->radius <= 0 && shape->strokeWidth <= 0 && shape->shadow.blur <= 0 &&
               shape->fill.from == shape->fill.to && shape->fill.from.alpha >= 1;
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

} // namespace

void Backdrop::paint(const DisplayList& list, QImage& canvas, Rect area) {
    if (area.empty())
        return;
    const bool kept = !still_.empty() && pixels_.size() == canvas.size() && still_.size() <= list.size() &&
                      std::equal(still_.begin(), still_.end(), list.begin());
    if (!kept) {
        pixels_ = QImage();
        still_.clear();
        const auto stillEnd = std::mismatch(list.begin(), list.end(), last_.begin(), last_.end()).first;
        // It pays for itself where a frame redraws much of the canvas, as a scroll does, over a backdrop that takes
        // blending in much of it.
        const float quarter = static_cast<float>(canvas.width() * canvas.height()) / 4;
        if (area.width * area.height >= quarter && blended({list.begin(), stillEnd}) >= quarter) {
            pixels_ = QImage(canvas.size(), canvas.format());
            still_.assign(list.begin(), stillEnd);
            QPainter painter(&pixels_);
            draw_(painter, still_, {0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                  nullptr);
        }
    }
    last_ = list;
    QPainter painter(&canvas);
    draw_(painter, std::span(list).subspan(still_.size()), area, still_.empty() ? nullptr : &pixels_);
}

} // namespace pikora
