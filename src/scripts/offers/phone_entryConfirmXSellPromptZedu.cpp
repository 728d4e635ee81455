// Invites the user into the sponsor's promotion for the current contest, or, once they are in, to the sponsor's offer.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "libs/LoadSave.h"
#include "model/sponsorPromotion.h"
#include "scripts/offers/partnerPrompt.h"

namespace pikora {
namespace {

class EntryConfirmXSellPromptZedu final : public PartnerPrompt {
public:
    using PartnerPrompt::PartnerPrompt;

private:
    void create() override {
        // A table that cannot be loaded gives an empty Json, so the lookup below still has a value
        // to read.
        const Json entered = app().tables.loadTable(enteredPromotionsFile, Folder::Documents).value_or(Json());
        // Empty when there is no current contest.
        const std::string link = data().currentContest ? sponsorOfferLink(entered, data().currentContest->id) : "";
        // One link decides both label and action, so they agree: an empty one leads to the form,
        // any other is opened. The action keeps its own copy because create has returned by the
        // time of a tap.
        buildPrompt({.art = "images/adSponsor.png",
                     .titleArt = "images/adTitle.png",
                     .label = link.empty() ? "ENTER SWEEPSTAKES" : "INTERESTED IN RV'ING?",
                     .event = "sweepstakesEnterZedu",
                     .action = [this, link] { link.empty() ? openForm() : app().links.openURL(link); }});
    }

    void openForm() const {
        navigation().gotoScene(screens::sweepstakesZedu, {.effect = Effect::SlideUp, .time = 400ms});
    }
};

} // namespace

void phone_entryConfirmXSellPromptZedu(Navigation& navigation) {
    navigation.add<EntryConfirmXSellPromptZedu>(screens::entryConfirmXSellPromptZedu);
}

} // namespace pikora
