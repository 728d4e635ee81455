// Tells a user who holds free bets how to claim them at the sportsbook.
#include "core/app.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "scripts/offers/offerScreen.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

using namespace ui;

// Shows a closable card with a claim button that launches the sportsbook, and fine print beneath
// it with a support address that can be tapped. The card and the print are joined in one group and
// fitted to the screen together. Closing goes to the scene that is already current.
class FreeBetOverlay final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        ModalCard card(*this,
                       {.onClose = [this] { leave(); }, .closeTouch = ScreenShare{0.23F, 0.08F}, .dimming = 0.85F});
        card.picture("images/orvelbetPortraitBlue.png", 220);
        card.heading("Congrats!");
        card.message("To use your winnings, click ‘claim’ below to\n download our ORVEL Bet Sportsbook app.\n"
                     " Register with your same phone number to\n get your free bet!");
        card.button("CLAIM FREE BET",
                    [this] { app().links.launchXSell(app().settings.xSellSourceIds.freeBet, "OVK_contest"); });

        // One group holds both parts, so fitting it keeps the print 16 below the card.
        const Group notice = view().group();
        notice.insert(card.view());
        Column({visible().centerX(), card.view().bottom()}).add(finePrint(notice), 16);
        fitInto(notice, visible().inset(margin));
    }

    Group finePrint(const Group& parent) const {
        const TextStyle style{.size = 22, .color = color::mist};
        const Group print = parent.group();
        // Draws the text in the print's style just to measure it. The sample has to go again, or
        // it would stay on screen and count in the frame of the panel below.
        const auto widthOf = [&](const std::string& text) {
            const Text sample = print.text(text, style);
            const float width = sample.width();
            sample.remove();
            return width;
        };
        const std::string& address = app().settings.freeBetSupportEmail;
        const std::string lastLine = " an email at " + address + ".";
        const Text terms = print.text("Free bets will be paid within 48 hours of account\n"
                                      " creation and expire if not claimed within 7 days.\n"
                                      " Already registered for ORVEL Bet? Your free bets will\n"
                                      " be credited within 48 hours. Any issues shoot us\n" +
                                          lastLine,
                                      style);
        // The last line is centred on x = 0, so it ends at half its width, and the address ends
        // one full stop earlier. With a line of 400, a stop of 6 and an address of 250, the
        // underline runs from -56 to 194.
        const float addressEnd = widthOf(lastLine) / 2 - widthOf(".");
        print
            .rect(Rect::between(addressEnd - widthOf(address), terms.bottom(), addressEnd, terms.bottom() + 2),
                  color::blue)
            .setTouchSize(fingerSize)
            .onTap([this, address] { app().links.openURL("mailto:" + address); });
        // The frame is read once the text and underline exist; the negative inset widens it by 18
        // on each side.
        print.roundedRect(print.frame().inset(-18), cardRadius, color::navy).toBack();
        return print;
    }

    /// The scene beneath is entered afresh, so that it registers its back target again.
    void leave() const {
        navigation().gotoScene(navigation().currentScene(),
                               {.effect = Effect::SlideDown, .time = 350ms, .delay = 250ms});
    }
};

} // namespace

void phone_freeBetOverlay(Navigation& navigation) {
    navigation.add<FreeBetOverlay>(screens::freeBetOverlay);
}

} // namespace pikora
