#include "engine/painter/backdrop.h"

#include "engine/painter/qt.h"

#include <QPainter>

namespace pikora {
namespace {

/// A single sheet is as quick to draw as to copy.
constexpr std::ptrdiff_t fewestStill = 2;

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
        // It pays for itself only where a frame redraws much of the canvas, as a scroll does.
        const bool large = 4 * area.width * area.height >= static_cast<float>(canvas.width() * canvas.height());
        if (large && stillEnd - list.begin() >= fewestStill) {
            pixels_ = QImage(canvas.size(), canvas.format());
            still_.assign(list.begin(), stillEnd);
            QPainter painter(&pixels_);
            draw_(painter, still_, {0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())});
        }
    }
    last_ = list;
    QPainter painter(&canvas);
    if (!still_.empty()) {
        const QRect pixels = toQt(area).toRect();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(pixels.topLeft(), pixels_, pixels);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    draw_(painter, std::span(list).subspan(still_.size()), area);
}

} // namespace pikora
