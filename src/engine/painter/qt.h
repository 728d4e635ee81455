// Our geometry in Qt's terms, and keys for the painter's caches.
#pragma once

#include "engine/art.h"

#include <QBrush>
#include <QByteArray>
#include <QLinearGradient>
#include <QRect>

namespace pikora {

inline QColor toQt(Color color) {
    const auto unit = [](float value) { return std::clamp(value, 0.F, 1.F); };
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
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
