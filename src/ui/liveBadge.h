// The red mark of a game or a contest that is under way.
#pragma once

#include "engine/display.h"

namespace pikora::ui {

/// Three pictures on top of each other, centred on the origin of `view`.
struct LiveBadge {
    Group view;
    Image icon;
    Image glow;
    Image label;

    /// Fades the glow out and in until its transitions are cancelled.
    void pulse() const;
};

LiveBadge liveBadge(const Group& parent);

} // namespace pikora::ui
