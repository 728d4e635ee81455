/*
 * Lays out a modal card with confetti across its top and an emblem group, with the halo at its
 * back, as its first entry. Callers add their picture to the emblem and their texts to the card.
 */
#include "scripts/onboarding/confettiCard.h"

namespace pikora {

ConfettiCard confettiCard(const Screen& screen, const ConfettiCardOptions& options) {
    ui::ModalCard card(screen, {.onClose = options.onClose, .dotted = false, .dimming = options.dimming});
    const Rect top{-ui::ModalCard::width / 2, 8, ui::ModalCard::width, 266};
    bounceIn(card.body().image(options.confetti).setFrame(top), options.confettiStart, 500ms);

    const Size closeArea{screen.visible().width * 0.35F, screen.visible().height * options.closeHeight};
    card.body().tapArea(Rect::around({top.right() - 44, 44}, closeArea)).onTap(options.onClose);

    const Group emblem = card.body().group();
    const Image halo = emblem.image("images/oval@3x.png").setScale(0.5);
    card.add(emblem, 0);
    return {card, halo, emblem};
}

// Reads the present scale as the goal, so set the scale first: 0.5 with a start of 0.02 grows from
// 0.01 to 0.5. A start above 1 shrinks the object instead.
void bounceIn(const Object& object, float start, Duration time) {
    const float full = object.scale().x;
    object.setScale(full * start).animate({.time = time, .easing = Easing::OutBounce, .scale = full});
}

} // namespace pikora
