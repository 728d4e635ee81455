// A modal card that opens with a burst of confetti, and has a halo for its picture.
#pragma once

#include "ui/modalCard.h"

namespace pikora {

struct ConfettiCardOptions {
    const char* confetti = "images/confetti@3x.png";
    /// The share of its full size at which the confetti starts.
    float confettiStart = 0.03F;
    float dimming = 0.8F;
    ui::Action onClose;
    /// The share of the screen's height that takes taps for the close cross.
    float closeHeight = 0.1F;
};

struct ConfettiCard {
    ui::ModalCard card;
    Image halo;
    /// Its origin is the middle of the halo.
    Group emblem;
};

ConfettiCard confettiCard(const Screen& screen, const ConfettiCardOptions& options);

/// Bounces an object to the size that it has now, from `start` times that size.
void bounceIn(const Object& object, float start, Duration time = 600ms);

} // namespace pikora
