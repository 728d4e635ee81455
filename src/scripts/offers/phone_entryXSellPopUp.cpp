// The sportsbook's sign-up offer as one picture.
#include "core/screens.h"
#include "scripts/offers/offerScreen.h"

namespace pikora {
namespace {

class EntryXSellPopUp final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        buildPoster("images/xsellPopUp.png", [this] { claimOffer(); });
    }
};

} // namespace

void phone_entryXSellPopUp(Navigation& navigation) {
    navigation.add<EntryXSellPopUp>(screens::entryXSellPopUp);
}

} // namespace pikora
