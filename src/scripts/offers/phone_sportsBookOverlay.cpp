// Introduces a free-bet contest before its pick screen.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "scripts/offers/offerScreen.h"

namespace pikora {
namespace {

// Shows a contest's offer as one poster whose action opens the pick screen.
class SportsBookOverlay final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        buildPoster("images/freeBet.png", [this] { play(); });
    }

    void play() const {
        // The contest, the stored answers and the slip id are read at the tap, so the pick screen
        // gets their values of that moment.
        launchLineupSelect(
            app(), {.contest = data().currentContest, .answers = data().storedAnswers, .betSlipID = data().betSlipID},
            {.routing = PickRouting::Plain, .gated = false, .pickDelay = 350ms});
    }
};

} // namespace

void phone_sportsBookOverlay(Navigation& navigation) {
    navigation.add<SportsBookOverlay>(screens::sportsBookOverlay);
}

} // namespace pikora
