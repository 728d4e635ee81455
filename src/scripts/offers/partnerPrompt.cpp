/*
 * Stacks an offer's art, action button and decline link in a column, puts a card behind them and
 * fits the whole to the screen. Each tap on the button reports the event, then runs the action;
 * the link and the cross both go to the lobby.
 */
#include "scripts/offers/partnerPrompt.h"

#include "core/analytics.h"
#include "core/app.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {

using namespace ui;

void PartnerPrompt::buildPrompt(Offer offer) const {
    constexpr float width = 584;
    const auto leave = [this] { goToLobby({.delay = 250ms}); };
    const auto accept = [this, event = offer.event, action = offer.action] {
        app().analytics.report(event);
        action();
    };

    dim(*this, 0.75F);
    const Group card = view().group();
    Column column({0, 0});
    column.add(card.image(offer.art).scaleToWidth(width).setRadius(cardRadius));
    if (offer.titleArt)
        card.image(*offer.titleArt).scaleToWidth(width).anchored(anchor::top);
    column.add(PillButton(card, std::move(offer.label), accept), 36);
    column.add(textButton(card, "NO THANKS", leave, {.font = font::oswald, .color = color::mist}), 28);
    // Added after the column, whose bottom sets its height, and then sent behind it; x runs from
    // -292 to 292 about the column's centre line.
    card.roundedRect({-width / 2, 0, width, column.bottom() + 32}, cardRadius, color::navy)
        .setStroke(2, color::deepBlue)
        .toBack();
    closeCross(card, Ground::Dark, leave, {.touch = ScreenShare{0.3F, 0.08F}.of(visible().size())})
        .at(width / 2 - 44, 44);
    fitInto(card, visible().inset(margin));
}

} // namespace pikora
