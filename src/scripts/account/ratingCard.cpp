/*
 * Builds two separate pieces of festive scenery: a modal card with an animated picture at its top,
 * and a logo stacked on an oval.
 */
#include "scripts/account/ratingCard.h"

namespace pikora {

ui::ModalCard ratingCard(const Screen& screen, ui::Action onClose, std::optional<ui::ScreenShare> closeTouch) {
    constexpr Rect top{-ui::ModalCard::width / 2, 0, ui::ModalCard::width, 266};
    ui::ModalCard card(screen,
                       {.onClose = std::move(onClose), .closeTouch = closeTouch, .dotted = false, .dimming = 0.4F});
    // The picture starts at 3% of its size, so that the bounce to full scale over half a second
    // reads as a burst.
    card.body()
        .image("images/confetti@3x.png")
        .setFrame(top, Fit::Cover)
        .setRadius(ui::cardRadius)
        .setScale(0.03F)
        .animate({.time = 500ms, .easing = Easing::OutBounce, .scale = 1});
    return card;
}

Group haloedLogo(const Group& parent, float height) {
    const Group logo = parent.group();
    logo.image("images/oval@3x.png").scaleToHeight(height);
    logo.image("images/onboardingLogo.png").scaleToHeight(0.64F * height);
    return logo;
}

} // namespace pikora
