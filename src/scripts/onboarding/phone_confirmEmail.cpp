// Invites a user who has a balance to complete the profile, which a withdrawal needs.
#include "core/applicationData.h"
#include "scripts/onboarding/confettiCard.h"
#include "scripts/onboarding/onboardingScreen.h"

namespace pikora {
namespace {

// A card on which every way out leads to the account screen: the close cross, the refusal and the
// main button. The main button also opens the profile form on top.
class ConfirmEmail final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        auto [card, halo, emblem] = confettiCard(*this, {.confetti = "images/balanceConfetti@3x.png",
                                                         .confettiStart = 0.01F,
                                                         .dimming = 0.5F,
                                                         .onClose = [this] { goToAccount(); }});
        bounceIn(halo, 0.14F);
        // bounceIn() takes the current scale as its goal, so the picture is set to 0.5 beforehand
        // and grows from 0.01.
        bounceIn(emblem.image("images/dropinDollas@3x.png").setScale(0.5), 0.02F);
        card.heading("Congratulations!");
        card.message("You can withdraw");
        // The balance is joined to the dollar sign as text, with no formatting here; maxWidth
        // holds a long amount to the card's inner width.
        card.add(card.body().text("$" + data().userBalance, {.font = ui::font::oswald,
                                                             .size = 96,
                                                             .color = ui::color::green,
                                                             .maxWidth = ui::ModalCard::innerWidth}),
                 4);
        card.message("Let's get your money! First we need you to complete your profile.");
        card.button("Let's Get Started", [this] {
            // The change of screen waits 100 ms and fades for 250 ms. The overlay's delay of 350
            // ms is the sum of the two, so the form begins to rise when the fade is due to end.
            // Change these times together.
            goToAccount();
            navigation().showOverlay(screens::createAccount,
                                     {.effect = Effect::SlideUp, .time = 250ms, .delay = 350ms});
        });
        card.textButton("No, I Don't Like Money", [this] { goToAccount(); });
    }

    void goToAccount() const {
        navigation().gotoScene(screens::more, {.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms});
    }
};

} // namespace

void phone_confirmEmail(Navigation& navigation) {
    navigation.add<ConfirmEmail>(screens::confirmEmail);
}

} // namespace pikora
