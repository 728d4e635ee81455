// Shows what each number of right answers wins in a free-bet contest.
#include "core/screens.h"
#include "scripts/entry/prizeCheck.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

class PrizeOverlayFreeBet final : public PrizeCheck {
public:
    using PrizeCheck::PrizeCheck;

private:
    void create() override {
        ui::dim(*this, 0.5);
        const Image card = view().image("images/freeBetNoButton.png").setScale(0.9F);
        ui::fitInto(card, visible().inset(ui::margin));
        buildControls({.card = card.frame()});
    }
};

} // namespace

void phone_prizeOverlayFreeBet(Navigation& navigation) {
    navigation.add<PrizeOverlayFreeBet>(screens::prizeOverlayFreeBet);
}

} // namespace pikora
