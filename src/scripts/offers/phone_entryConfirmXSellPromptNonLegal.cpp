// A partner's loan offer, for where the sportsbook is not offered.
#include "core/analytics.h"
#include "core/app.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "scripts/offers/partnerPrompt.h"

namespace pikora {
namespace {

class EntryConfirmXSellPromptNonLegal final : public PartnerPrompt {
public:
    using PartnerPrompt::PartnerPrompt;

private:
    void create() override {
        // Reported as the screen is built; as OfferScreen discards it after hiding, each new entry
        // builds it and reports again.
        app().analytics.report("nonLegalInterstitialImpression");
        // The action opens the partner's page and asks for no scene change, so the prompt is left
        // through the cross or NO THANKS.
        buildPrompt({.art = "images/credibleAd.png",
                     .label = "GET RATES",
                     .event = "nonLegalInterstitialXsell",
                     .action = [this] { app().links.openURL(app().settings.partnerLoanOfferUrl); }});
    }
};

} // namespace

void phone_entryConfirmXSellPromptNonLegal(Navigation& navigation) {
    navigation.add<EntryConfirmXSellPromptNonLegal>(screens::entryConfirmXSellPromptNonLegal);
}

} // namespace pikora
