// Consoles the user after a spin that won nothing. Its way out leads to the wheel's landing view.
#include "core/app.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "scripts/rewards/posterCard.h"

namespace pikora {
namespace {

// Shows one poster card whose button and close control share a handler, so both ways out behave
// alike. The handler makes the backToLogin call, which the rewards screen subscribes to in order
// to return to its landing view, and then closes this screen.
class PrizeOverlayNoWin final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const auto leave = [this] {
            // Called ahead of close, whose fade waits 100 ms, so the wheel screen is asked to
            // reset before this one starts to uncover it.
            app().screenCalls.backToLogin();
            close({.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms});
        };
        const Group card = posterCard(*this, {.picture = "images/noWinBackground.png",
                                              .button = "RETURN TO LOBBY",
                                              .onButton = leave,
                                              .onClose = leave});
        card.text("TRY YOUR LUCK NEXT TIME",
                  {.font = ui::font::industry, .size = 36, .color = ui::color::gold, .maxWidth = 530})
            .setY(424);
        card.text("Keep logging in every day for a chance to win exclusive prizes!", {.size = 27, .width = 470})
            .setY(494);
    }

    void show(Phase phase) override {
        // No back target is named here, where other screens pass the scene to go back to.
        if (phase == Phase::Did)
            navigation().enterScene(std::nullopt);
    }
};

} // namespace

void phone_prizeOverlayNoWin(Navigation& navigation) {
    navigation.add<PrizeOverlayNoWin>(screens::prizeOverlayNoWin);
}

} // namespace pikora
