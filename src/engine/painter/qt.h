// Our geometry in Qt's terms, keys for the painter's caches, and whether pixels hide what lies behind them.
#pragma once

#include "engine/art.h"

#include <QBrush>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QRect>

#include <algorithm>

namespace pikora {

inline QColor toQt(Color color) {
    const auto unit = [](float value) { return std::clamp(value, 0.F, 1.F); };
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Rect fromQt(const QRect& rect) {
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

/// The paint, spread over `box`.
inline QBrush toQt(const Paint& paint, const QRectF& box) {
    if (paint.from == paint.to)
        return toQt(paint.from);
    QLinearGradient gradient(box.topLeft(), paint.axis == Axis::Vertical ? box.bottomLeft() : box.topRight());
    gradient.setColorAt(0, toQt(paint.from));
    gradient.setColorAt(1, toQt(paint.to));
    return gradient;
}

/// Whether every pixel of `area` is opaque, in an image of 32 bits a pixel.
inline bool opaqueIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row + area.left(), row + area.right() + 1, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

namespace detail {
inline void addToKey(QByteArray& key, const std::string& text) {
    key.append(text.c_str(), static_cast<qsizetype>(text.size()) + 1);
}
template <class Plain>
requires std::is_trivially_copyable_v<Plain>
void addToKey(QByteArray& key, const Plain& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}
} // namespace detail

/// The bytes of texts and of plain values without padding, in a row.
QByteArray cacheKey(const auto&... parts) {
    QByteArray key;
    key.reserve(192);
    (detail::addToKey(key, parts), ...);
    return key;
}

} // namespace pikora
