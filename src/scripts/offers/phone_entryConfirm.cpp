// The short confirmation of an entry, with a way on to more games.
#include "core/screens.h"
#include "scripts/offers/offerScreen.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

// Closing the card or choosing VIEW LOBBY leads to the lobby, PLAY MORE GAMES to its own scene,
// and EDIT ENTRY just closes this screen. OfferScreen supplies the cleared back target and the
// discard after hiding.
class EntryConfirm final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        ui::ModalCard card(
            *this, {.onClose = [this] { goToLobby({.effect = Effect::SlideRight}); }, .closeTouch = ui::cornerExit});
        card.picture("images/modalCheck@3x.png");
        card.heading("Awesome! You've created your entry.");
        card.button("PLAY MORE GAMES",
                    [this] { navigation().gotoScene(screens::viewMoreGames, {.effect = Effect::SlideRight}); });

        constexpr float choiceOffset = 124;
        const Text edit = card.textButton("EDIT ENTRY", [this] { close(); }).setX(-choiceOffset);
        // The divider and the second link go into the first link's parent, so that edit.y() means
        // the same height for all three, which sit at 0, 124 and -124.
        const Group foot = edit.parent();
        foot.rect(Rect::around({0, edit.y()}, {2, 32}), ui::color::mist);
        ui::textButton(foot, "VIEW LOBBY", [this] {
            goToLobby({.effect = Effect::SlideRight, .time = 350ms});
        }).at(choiceOffset, edit.y());
    }
};

} // namespace

void phone_entryConfirm(Navigation& navigation) {
    navigation.add<EntryConfirm>(screens::entryConfirm);
}

} // namespace pikora
