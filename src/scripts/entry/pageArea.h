// Room on a page for choices that may not all fit.
#pragma once

#include "engine/scrollView.h"

namespace pikora {

/// What content does that is taller than its area.
enum class Overflow { Scrolls, Shrinks };

/// A group in the units of `parent`, for content that starts at the top of `area`.
inline Group pageArea(const Group& parent, Rect area, float contentHeight, Overflow overflow = Overflow::Scrolls) {
    if (contentHeight < area.height + 1)
        return parent.group();
    if (overflow == Overflow::Shrinks) {
        const float scale = area.height / contentHeight;
        return parent.group().setScale(scale).at(area.centerX() * (1 - scale), area.top() * (1 - scale));
    }
    return ScrollView::create(parent, area, {.length = contentHeight}).content().group().at(-area.x, -area.y);
}

} // namespace pikora
