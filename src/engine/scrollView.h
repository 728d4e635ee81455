// A window onto content that is larger than it, moved by finger, mouse wheel or code.
#pragma once

#include "engine/display.h"

namespace pikora {

struct ScrollOptions {
    Axis axis = Axis::Vertical;
    /// Whether the content can be pulled past its ends, to spring back.
    bool bounces = true;
    /// Room after the last of the content.
    float endMargin = 0;
    /// How much of a vertical list's foot a panel may cover. All content can be scrolled, and is revealed, above it.
    float coveredEnd = 0;
    /// The length of the content; when absent, as far as its children reach.
    std::optional<float> length;
    /// Given the offset at which a released list would come to rest, names the one to glide to instead.
    std::function<float(float)> snap;
    /// Of the glide to that offset, or back from beyond an end.
    Duration settleTime = 280ms;
};

class ScrollView : public Handle<ScrollView> {
public:
    using Handle::Handle;

    static ScrollView create(const Group& parent, Rect frame, ScrollOptions options = {});

    /// Holds what scrolls. Its origin is the view's top left corner at offset 0.
    Group content() const;

    /// How far the content has been scrolled from its start; below 0 or past the end while it is pulled.
    float offset() const;
    float maxOffset() const;
    /// Jumps, or glides if given a time, to the nearest offset within the ends. A finger cuts a glide short.
    void scrollTo(float offset, Duration time = 0ms, std::function<void()> onArrival = {}) const;
    void setLength(float length) const;

    bool isTouched() const;
    /// Whether it is coasting or gliding.
    bool isMoving() const;

    /// Hears every change of the offset.
    ScrollView onScroll(std::function<void(float)> listener) const;
    /// Hears a finger come down on it, or the wheel turn over it.
    ScrollView onTouchDown(std::function<void()> listener) const;
};

} // namespace pikora
