#include "engine/painter/layers.h"

#include "engine/painter/qt.h"

#include <QPainter>

#include <set>

namespace pikora {

const QImage& Layers::picture(const LayerArt& layer, Size size) {
    Layer& kept = layers_[layer.id];
    const QSize pixels = QSizeF(size.width, size.height).toSize();
    const bool anew = kept.pixels.size() != pixels || !kept.drawn;
    if (anew)
        kept.pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    const Rect whole{0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    const Rect changed = anew ? whole : difference(*kept.drawn, *layer.content).intersected(whole);
    kept.drawn = layer.content;
    if (changed.empty())
        return kept.pixels;
    // Drawn with transparency, and then marked opaque if it is, as a screen mostly is: an opaque picture is copied
    // rather than blended, which is several times quicker.
    kept.pixels.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&kept.pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(toQt(changed), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw_(painter, *layer.content, changed);
    painter.end();
    kept.opaque = (anew || kept.opaque) && opaqueIn(kept.pixels, toQt(changed).toRect());
    kept.pixels.reinterpretAsFormat(kept.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return kept.pixels;
}

void Layers::keepOnly(const DisplayList& list) {
    std::set<std::uintptr_t> shown;
    for (const DrawItem& item : list) {
        if (const auto* layer = std::get_if<LayerArt>(&item.art->content))
            shown.insert(layer->id);
    }
    std::erase_if(layers_, [&](const auto& entry) { return !shown.contains(entry.first); });
}

} // namespace pikora
