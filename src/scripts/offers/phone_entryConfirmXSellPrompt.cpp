// The sportsbook's sign-up offer, over the screen that made an entry.
#include "core/screens.h"
#include "scripts/offers/offerArt.h"
#include "scripts/offers/offerScreen.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

constexpr const char* legalText = "21+ T&C's Apply. NJ, PA, CO, AND MI ONLY. Gambling Problem? Call 1-800-GAMBLER "
                                  "(NJ/PA), 1-800-522-4700 (CO) or 1-800-270-7117 for confidential help (MI)";

// Lays the page out from the foot upwards: the foot has a fixed height, the band takes a share
// above it, and the main art gets what remains.
class EntryConfirmXSellPrompt final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        background(*this, color::navy.withAlpha(0.98F));
        const TitleBar bar = titleBar(*this, {.ground = Ground::Dark,
                                              .onClose = [this] { declineOffer(); },
                                              .exitTouch = ScreenShare{0.3F, 0.08F}.of(visible().size())});
        view().image("images/orvelBet.png").scaleToHeight(60).at(bar.title.position());

        const Rect foot = visible().bottomStrip(236);
        // A quarter of the body, but at least 240: a body of 1200 gives 300, and one of 800 gives
        // 240 instead of 200.
        const Rect band = bar.body.above(foot.top()).bottomStrip(std::max(240.F, bar.body.height * 0.25F));
        // Reaches 44 into the band, so the main art runs on under the diagonal.
        const Rect top = bar.body.above(band.top() + 44);
        offerArt(app(), view(), OfferArt::Main, "images/main_xsell.png", top.bottomStrip(std::min(top.height, 600.F)));
        // Added after the main art to cover its overlap, and before the offer art, which has to
        // lie on top.
        view().image("images/diagonal.png").setFrame(band, Fit::Stretch);
        offerArt(app(), view(), OfferArt::Offer, "images/offer_xsell.png", band.inset(margin, 44));
        PillButton(view(), "CLAIM OFFER", [this] { claimOffer(); }).at(foot.centerX(), foot.top() + 58);
        view().text(legalText, {.size = 20, .width = 584}).at(foot.centerX(), foot.bottom() - 68);
    }
};

} // namespace

void phone_entryConfirmXSellPrompt(Navigation& navigation) {
    navigation.add<EntryConfirmXSellPrompt>(screens::entryConfirmXSellPrompt);
}

} // namespace pikora
