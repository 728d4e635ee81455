/*
 * Builds, joins and inverts the transforms that carry points between a node, its parents and the
 * stage. Each works on the four factors and the offset apart, and lets map() work out where an
 * origin ends up.
 */
#include "engine/transform.h"

#include <cmath>
#include <numbers>

namespace pikora {

Transform Transform::of(Point position, Point scale, float degrees) {
    // Leaves b and c at exactly zero, so that upright() holds.
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {scale.x * cosine, scale.x * sine, -scale.y * sine, scale.y * cosine, position.x, position.y};
}

Point Transform::scale() const {
    return upright() ? Point{std::abs(a), std::abs(d)} : Point{std::hypot(a, b), std::hypot(c, d)};
}

Rect Transform::map(const Rect& rect) const {
    // The sides of the box around the turned rectangle: 10 by 4 turned by 90 degrees gives 4 by
    // 10.
    const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::around(map(rect.center()), size);
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return std::nullopt;
    // The factors are inverted first, and the offset is then taken back through them. Scaling by 2
    // and moving by 10 is undone by scaling by 0.5 and moving by -5.
    const Transform turned{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    const Point origin = turned.map(Point{tx, ty});
    return Transform{turned.a, turned.b, turned.c, turned.d, -origin.x, -origin.y};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace pikora
