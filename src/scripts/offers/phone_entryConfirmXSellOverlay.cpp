// Confirms an entry for a moment, on the way to the sportsbook's full-screen offer.
#include "core/screens.h"
#include "scripts/offers/offerScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

// Shows a check and a line of text with no controls, then moves on by itself once it has appeared.
class EntryConfirmXSellOverlay final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        ui::dim(*this, 0.85F);
        const Image check =
            view().image("images/crossSellConfirm@3x.png").setSize({440, 440}).at(visible().at(0.5, 0.4F));
        view()
            .text("Awesome! You have \ncreated your entry.", {.font = ui::font::proximaBold, .size = 48})
            .anchored(anchor::top)
            .at(check.x(), check.bottom());
    }

    void show(Phase phase) override {
        // The base call is needed to clear the back target in the Will phase.
        OfferScreen::show(phase);
        // Waiting for Did keeps the move from being requested before the screen has appeared; the
        // 900 ms delay then leaves time to read the text.
        if (phase == Phase::Did)
            navigation().gotoScene(screens::entryConfirmXSellPromptOrvel,
                                   {.effect = Effect::SlideUp, .time = 500ms, .delay = 900ms});
    }
};

} // namespace

void phone_entryConfirmXSellOverlay(Navigation& navigation) {
    navigation.add<EntryConfirmXSellOverlay>(screens::entryConfirmXSellOverlay);
}

} // namespace pikora
