// Moving, scaling and turning the plane.
#pragma once

#include "base/geometry.h"

#include <optional>

namespace pikora {

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns, then moves.
    static Transform of(Point position, Point scale, float degrees = 0);

    /// Not turned; it may be mirrored.
    bool upright() const { return b == 0 && c == 0; }
    /// How much it stretches each axis.
    Point scale() const;

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;

    /// Undoes this one; nothing when it flattens the plane.
    std::optional<Transform> inverse() const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

} // namespace pikora
