// The confirmation of an entry that suits any contest.
#include "core/screens.h"
#include "scripts/offers/offerScreen.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

// OK and the close control share one callback and so leave for the lobby in the same way, while
// the text link closes this screen without naming a scene to go to.
class EntryConfirmGenericOverlay final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        // Captures the screen itself and no locals of create, as it runs after create has
        // returned.
        const auto leave = [this] { goToLobby({.effect = Effect::SlideRight}); };
        ui::ModalCard card(*this, {.onClose = leave, .closeTouch = ui::cornerExit});
        card.picture("images/modalCheck@3x.png", 280);
        card.heading("Awesome! You have created your entry.");
        card.button("OK", leave);
        card.textButton("Need to make a change?", [this] { close(); });
    }
};

} // namespace

void phone_entryConfirmGenericOverlay(Navigation& navigation) {
    navigation.add<EntryConfirmGenericOverlay>(screens::entryConfirmGenericOverlay);
}

} // namespace pikora
