// A streaming service's free trial.
#include "core/app.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "scripts/offers/partnerPrompt.h"

namespace pikora {
namespace {

// Supplies just the offer's content and action; layout, reporting and the ways out come from
// PartnerPrompt.
class EntryConfirmXSellPromptQS final : public PartnerPrompt {
public:
    using PartnerPrompt::PartnerPrompt;

private:
    void create() override {
        buildPrompt(
            {.art = "images/adDaxmere.png", .label = "START FOR FREE", .event = "freeTrialVelmora", .action = [this] {
                 startTrial();
             }});
    }

    // Opens the trial and also requests the lobby, so the user does not come back to the prompt.
    // PartnerPrompt has reported the event by then.
    void startTrial() const {
        app().links.openURL(app().settings.streamingTrialOfferUrl);
        goToLobby({.effect = Effect::SlideUp, .time = 400ms});
    }
};

} // namespace

void phone_entryConfirmXSellPromptQS(Navigation& navigation) {
    navigation.add<EntryConfirmXSellPromptQS>(screens::entryConfirmXSellPromptQS);
}

} // namespace pikora
