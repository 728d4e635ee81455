/*
 * Dims the scene, stacks a picture, its button and an optional close cross in one group, and fits
 * that group into the visible area.
 */
#include "scripts/rewards/posterCard.h"

#include "scripts/rewards/wideCloseCross.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {

Group posterCard(const Screen& screen, PosterCardOptions options) {
    ui::dim(screen);
    const Group card = screen.view().group();
    const Rect frame = card.image(options.picture).anchored(anchor::top).frame();
    ui::PillButton(card, std::move(options.button), std::move(options.onButton)).setY(frame.bottom() - 80);
    if (options.onClose)
        wideCloseCross(card, ui::Ground::Dark, std::move(options.onClose), screen.visible().size())
            .at(frame.right() - 48, 48);
    // Fitting comes last, so the offsets above count in the picture's units.
    ui::fitInto(card, screen.visible().inset(ui::margin));
    return card;
}

} // namespace pikora
