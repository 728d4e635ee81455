/*
 * Builds the badge from three pictures in one group and keeps its glow swinging by letting each
 * finished fade start the opposite one.
 */
#include "ui/liveBadge.h"

namespace pikora::ui {
namespace {

constexpr Duration glowSwing = 1000ms;

} // namespace

void LiveBadge::pulse() const {
    // The present alpha picks the direction, and the callback holds its own copy of the badge.
    glow.animate({.time = glowSwing,
                  .easing = Easing::InOutSine,
                  .alpha = glow.alpha() > 0 ? 0.F : 1.F,
                  .onComplete = [badge = *this] { badge.pulse(); }});
}

LiveBadge liveBadge(const Group& parent) {
    const Group view = parent.group();
    return {.view = view,
            .icon = view.image("images/mainLiveIcon.png"),
            .glow = view.image("images/mainLiveIconGlow.png"),
            .label = view.image("images/mainLiveIconText.png")};
}

} // namespace pikora::ui
