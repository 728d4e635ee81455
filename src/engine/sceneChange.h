// How one screen gives way to another.
#pragma once

#include "engine/animator.h"

namespace pikora {

enum class Effect {
    None,
    /// The old fades out, then the new fades in.
    Fade,
    CrossFade,
    /// The new pushes the old out in that direction.
    SlideLeft,
    SlideRight,
    SlideUp,
    SlideDown,
    /// The new comes in over the old from that side.
    FromLeft,
    FromRight,
    FromTop,
    FromBottom,
    /// The old grows as it fades out, then the new shrinks into place.
    ZoomInOutFade,
};

struct SceneChange {
    Effect effect = Effect::None;
    Duration time = defaultTransitionTime;
    /// The change starts this much later, whether or not the screen that asked for it is still there.
    Duration delay{};
    /// For an overlay: whether it keeps all touches from the scene beneath.
    bool modal = true;
};

} // namespace pikora
