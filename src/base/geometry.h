// Points, rectangles and colours. The y axis points down and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pikora {

struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }
    static constexpr Rect between(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr float left() const { return x; }
    constexpr float top() const { return y; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr float centerX() const { return x + width / 2; }
    constexpr float centerY() const { return y + height / 2; }
    constexpr Point center() const { return {centerX(), centerY()}; }
    constexpr Size size() const { return {width, height}; }
    /// A side that is not a number counts as none, which `width <= 0` would not say.
    constexpr bool empty() const { return !(width > 0) || !(height > 0); } // NOLINT(readability-simplify-boolean-expr)

    /// The point at these fractions of the width and the height.
    constexpr Point at(float fractionX, float fractionY) const {
        return {x + width * fractionX, y + height * fractionY};
    }
    constexpr Rect moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
    constexpr Rect inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(float margin) const { return inset(margin, margin); }
    constexpr Rect topStrip(float stripHeight) const { return {x, y, width, stripHeight}; }
    constexpr Rect bottomStrip(float stripHeight) const { return {x, bottom() - stripHeight, width, stripHeight}; }
    /// What is left below and above a line.
    constexpr Rect below(float lineY) const { return between(x, lineY, right(), bottom()); }
    constexpr Rect above(float lineY) const { return between(x, y, right(), lineY); }
    /// The `index`-th, from 0, of `count` equal columns.
    constexpr Rect column(int index, int count) const {
        const float columnWidth = width / static_cast<float>(count);
        return {x + columnWidth * static_cast<float>(index), y, columnWidth, height};
    }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    constexpr Rect intersected(const Rect& other) const {
        const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                    std::min(bottom(), other.bottom()));
        return common.empty() ? Rect{} : common;
    }
    constexpr bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;
};

/// Components run from 0 to 1.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255};
    }
    static constexpr Color white() { return {1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float opacity) const { return {red, green, blue, opacity}; }
    /// The colour `amount` of the way from this one to `other`.
    constexpr Color mixed(Color other, float amount) const {
        return {red + (other.red - red) * amount, green + (other.green - green) * amount,
                blue + (other.blue - blue) * amount, alpha + (other.alpha - alpha) * amount};
    }

    bool operator==(const Color&) const = default;
};

/// A picture in memory, such as a frame of video: rows of premultiplied 0xAARRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace pikora
