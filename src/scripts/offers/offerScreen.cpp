/*
 * Gives offer screens their shared poster, ways out and life cycle. Entering clears the back
 * target and a finished hide discards the scene, while both declining and claiming go through
 * goToLobby with their own transition.
 */
#include "scripts/offers/offerScreen.h"

#include "core/app.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {

void OfferScreen::buildPoster(const File& picture, ui::Action onTap) const {
    ui::dim(*this, 0.5);
    const Image poster = view().image(picture).setScale(0.9F).onTap(std::move(onTap));
    ui::fitInto(poster, visible().inset(ui::margin));
    ui::closeCross(view(), ui::Ground::Dark, [this] { declineOffer(); },
                   {.touch = ui::ScreenShare{0.23F, 0.08F}.of(visible().size())})
        .at(poster.right() - 48, poster.top() + 48);
}

void OfferScreen::goToLobby(SceneChange change) const {
    navigation().gotoScene(screens::main, change);
}

void OfferScreen::declineOffer() const {
    goToLobby({.effect = Effect::SlideDown, .time = 350ms, .delay = 250ms});
}

void OfferScreen::claimOffer() const {
    // The change to the lobby is requested before the sportsbook is launched, so the lobby is
    // already on its way when the link opens.
    goToLobby({.effect = Effect::CrossFade, .time = 250ms, .delay = 250ms});
    app().links.launchXSell(app().settings.xSellSourceIds.offers);
}

void OfferScreen::show(Phase phase) {
    if (phase == Phase::Will)
        navigation().enterScene(std::nullopt);
}

void OfferScreen::hide(Phase phase) {
    if (phase == Phase::Did)
        discard();
}

} // namespace pikora
