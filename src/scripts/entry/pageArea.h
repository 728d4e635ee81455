// Room on a page for choices that may not all fit.
#pragma once

#include "engine/scrollView.h"

namespace pikora {

/// A group in the units of `parent`, for content that starts at the top of `area`. It scrolls there if it is taller.
inline Group pageArea(const Group& parent, Rect area, float contentHeight) {
    if (contentHeight < area.height + 1)
        return parent.group();
    return ScrollView::create(parent, area, {.length = contentHeight}).content().group().at(-area.x, -area.y);
}

} // namespace pikora
