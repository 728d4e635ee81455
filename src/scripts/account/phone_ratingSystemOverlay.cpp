// A card with five stars. They take no taps, and no rating is recorded.
#include "core/screens.h"
#include "scripts/account/ratingCard.h"

namespace pikora {
namespace {

constexpr int starCount = 5;
constexpr float starPitch = 96;

class RatingSystemOverlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        // Closing the card and submitting both come here. The card fades from 150 to 500 ms, and
        // the account screen starts at 350, so the two overlap for 150 ms.
        const auto toAccount = [this] {
            fadeAway();
            navigation().gotoScene(screens::more, {.effect = Effect::Fade, .time = 200ms, .delay = 350ms});
        };
        ui::ModalCard card = ratingCard(*this, toAccount, ui::cornerExit);
        card.add(haloedLogo(card.body(), 220), 0);
        card.heading("How did we do?");
        card.message("Please take a minute to give us a rating on your experience with our application.");

        const Group stars = card.body().group();
        // Stars 84 wide at a pitch of 96 leave gaps of 12, and the row is 4 * 96 + 84 = 468 wide.
        for (int star = 0; star < starCount; ++star)
            stars.image("images/star.png")
                .setSize({84, 84})
                .setTint(Color::hex(0xF5F4F5))
                .setX(static_cast<float>(star) * starPitch);
        card.add(stars);
        // The button's own fill is clear so that the picture can serve as its face. The picture
        // takes its frame from the finished button and goes to the back, or it would cover the
        // label.
        const auto submit = card.button("Submit Rating", toAccount, {.fill = Color::clear()});
        submit.parent().image("images/submitButton@2x.png").setFrame(submit.frame(), Fit::Pill).toBack();
        card.textButton("No thanks, I'll come back later.", [this] { fadeAway(); });
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    // The fade ends 500 ms after the call, counting its delay.
    void fadeAway() const { close({.effect = Effect::CrossFade, .time = 350ms, .delay = 150ms}); }
};

} // namespace

void phone_ratingSystemOverlay(Navigation& navigation) {
    navigation.add<RatingSystemOverlay>(screens::ratingSystemOverlay);
}

} // namespace pikora
