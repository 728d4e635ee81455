// The wheel itself: the clip of a spin, the same whatever it wins, under a pointer that the pegs flick.
#pragma once

#include "engine/display.h"

namespace pikora {

/// Centred on its own origin.
class SpinWheel : public Handle<SpinWheel> {
public:
    SpinWheel() = default;
    /// `size` includes the glow around the wheel.
    SpinWheel(const Group& parent, float size);

    /// Plays the clip once and stays on its last frame.
    void spin(std::function<void()> onEnded) const;
    void rewind() const;

private:
    Sprite clip_;
    Image pointer_;
};

} // namespace pikora
