// The sportsbook's sign-up offer across the whole screen.
#include "core/screens.h"
#include "scripts/offers/offerArt.h"
#include "scripts/offers/offerScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

constexpr float offerWidth = 500;

// Splits the screen into gold above and blue below, and puts the hero art on the first and the
// offer column on the second. Later items lie over earlier ones, so the backgrounds and edges come
// before the title bar and the offer.
class EntryConfirmXSellPromptOrvel final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        // At a height of 1200 the band takes 540; below about 978 the minimum of 440 applies.
        const Rect band = visible().bottomStrip(std::max(440.F, visible().height * 0.45F));
        const Rect top = visible().above(band.top());
        view().rect(top, color::gold);
        offerArt(app(), view(), OfferArt::Main, "images/xsellHero@3x.png",
                 top.bottomStrip(std::min(top.height - 24, top.width)));
        view().rect(band, Paint{color::deepBlue, color::navy});
        addEdges();

        const TitleBar bar = titleBar(*this, {.ground = Ground::Dark,
                                              .onClose = [this] { declineOffer(); },
                                              .exitTouch = ScreenShare{0.3F, 0.08F}.of(visible().size())});
        // Sent to the back of the bar so that it does not cover what the bar has in that slot.
        bar.view.circle(bar.rightSlot(), 32, color::deepBlue).toBack();
        view().image("images/xsellLogo@3x.png").scaleToHeight(76).at(bar.title.position());

        const Group offer = view().group();
        Column column({0, 0});
        column.add(offerArt(app(), offer, OfferArt::Offer, "images/xsellOffer@3x.png", {0, 0, offerWidth, 190}));
        column.add(PillButton(offer, "CLAIM OFFER", [this] { claimOffer(); }, {.size = {offerWidth, 84}}), 24);
        column.add(offer.image("images/xsellLegal@3x.png").scaleToWidth(offerWidth), 24);
        // The column is built at its own size first and fitted to the band once its full height is
        // known.
        fitInto(offer, band.inset(margin));
    }

    void addEdges() const {
        const Rect edge{visible().left(), visible().top(), 44, visible().height};
        const auto hash = [&](Rect frame) {
            return view().image("images/loadingHash@3x.png").setFrame(frame, Fit::Stretch);
        };
        hash(edge);
        // On a width of 640 the second strip starts 596 further right, and the negative x scale
        // mirrors it.
        hash(edge.moved(visible().width - edge.width, 0)).setScale(-1, 1);
    }
};

} // namespace

void phone_entryConfirmXSellPromptOrvel(Navigation& navigation) {
    navigation.add<EntryConfirmXSellPromptOrvel>(screens::entryConfirmXSellPromptOrvel);
}

} // namespace pikora
