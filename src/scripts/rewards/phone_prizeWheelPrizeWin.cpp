// Announces what a spin has won. The prize's picture holds the whole message.
#include "core/params/prize.h"
#include "core/screens.h"
#include "scripts/rewards/posterCard.h"
#include "ui/shareCards.h"
#include "ui/winNotice.h"

namespace pikora {
namespace {

// Turns the prize in the params into a poster and chooses where its button leads: a physical prize
// goes by way of the shipping form, any other straight to the share screen.
class PrizeWheelPrizeWin final : public ui::WinNotice<ScreenWith<PrizeParams>> {
public:
    using WinNotice::WinNotice;

private:
    void create() override {
        // Without a prize a default one picks the picture and the route, but the params are still
        // passed on as they came, so the next screen can tell that there was none.
        const WheelPrize prize = params().prize.value_or(WheelPrize());
        const auto next = prize.isPhysical() ? screens::prizeWheelClaimPrize : screens::prizeWheelShare;
        const auto claim = [this, next] { navigation().gotoScene(next, {Effect::FromBottom, 650ms}, params()); };
        posterCard(*this,
                   {.picture = prizeClaimArt(app(), prizeKey(prize)), .button = "CLAIM PRIZE", .onButton = claim});
    }
};

} // namespace

void phone_prizeWheelPrizeWin(Navigation& navigation) {
    navigation.add<PrizeWheelPrizeWin>(screens::prizeWheelPrizeWin);
}

} // namespace pikora
