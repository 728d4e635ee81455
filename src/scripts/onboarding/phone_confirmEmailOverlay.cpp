// Asks the user to confirm the PayPal address before a withdrawal.
#include "core/screens.h"
#include "imageSheets/imageSheets.h"
#include "scripts/onboarding/confettiCard.h"
#include "scripts/onboarding/onboardingScreen.h"

namespace pikora {
namespace {

constexpr const char* placeholderAddress = "you@example.com";

// A card with an animated envelope in its emblem. The animation is started once while the card is
// built and again after it has appeared, which is why the sprite is kept as a member.
class ConfirmEmailOverlay final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        // Shared by the close cross and "Edit email": after a wait of 100 ms the card fades for
        // 250 ms.
        const auto dismiss = [this] { close({.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms}); };
        auto [card, halo, emblem] = confettiCard(*this, {.onClose = dismiss, .closeHeight = 0.2F});
        // A start of 2 makes the halo shrink into place, from 1.0 to its own 0.5, while the
        // confetti grows.
        bounceIn(halo, 2);
        envelope_ =
            emblem.sprite(std::make_shared<ImageSheet>(imageSheets::emailAnimation().getSheet())).setScale(1.7F);
        // Needs envelope_, so it comes after the sprite is made.
        sealEnvelope();

        const float width = ui::ModalCard::innerWidth;
        card.add(
            card.body().text("Please Confirm your PayPal email address before withdrawing.",
                             {.font = ui::font::proximaBold, .size = 32, .color = ui::color::ink, .width = width}));
        const Text emailHandle = card.body().text(placeholderAddress, {.size = 32, .color = ui::color::blue});
        card.add(emailHandle);
        // No account is created from this card.
        card.button("Let's Get Started", [] {});
        card.textButton("Edit email", dismiss);
    }

    void show(Phase phase) override {
        // The base class clears the back target in Phase::Will; this override would lose that
        // without the call.
        OnboardingScreen::show(phase);
        // The first run is half hidden by the card's own entrance.
        if (phase == Phase::Did)
            after(550ms, [this] { sealEnvelope(); });
    }

    void sealEnvelope() const {
        // The run starts at the frame named "email1", or at frame 1 if the sheet has no such name,
        // and covers nine frames: from 1 that is 1 to 9.
        const int first = imageSheets::emailAnimation().getFrameIndex("email1").value_or(1);
        envelope_.play({.start = first, .count = 9, .time = 1150ms});
    }

    Sprite envelope_;
};

} // namespace

void phone_confirmEmailOverlay(Navigation& navigation) {
    navigation.add<ConfirmEmailOverlay>(screens::confirmEmailOverlay);
}

} // namespace pikora
