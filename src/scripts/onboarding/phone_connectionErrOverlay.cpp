// Reports a failed connection, and returns to the lobby.
#include "core/screens.h"
#include "scripts/onboarding/confettiCard.h"
#include "scripts/onboarding/onboardingScreen.h"

namespace pikora {
namespace {

constexpr Duration leaveDelay = 350ms;

class ConnectionErrOverlay final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        const auto leave = [this] {
            close({.effect = Effect::SlideDown, .time = 450ms, .delay = leaveDelay});
            navigation().gotoScene(screens::main, {.effect = Effect::Fade, .time = 250ms, .delay = leaveDelay});
        };
        auto [card, halo, emblem] = confettiCard(*this, {.onClose = leave});
        halo.setScale(0.59F);
        emblem.image("images/alert.png").scaleToHeight(160);
        card.heading("Oops!");
        card.add(card.body().text("Could not connect.",
                                  {.font = ui::font::proximaSemibold, .size = 32, .color = ui::color::ink}),
                 12);
        // Narrower than the card, so that the advice breaks after "connection" and no word stands alone.
        card.add(card.body().text("Please check your connection and try again.",
                                  {.size = 27, .color = ui::color::slate, .width = 420, .lineSpacing = 1.1F}),
                 14);
        card.button("OK", leave);
    }
};

} // namespace

void phone_connectionErrOverlay(Navigation& navigation) {
    navigation.add<ConnectionErrOverlay>(screens::connectionErrOverlay);
}

} // namespace pikora
