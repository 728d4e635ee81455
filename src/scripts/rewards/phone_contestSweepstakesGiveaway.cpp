// Invites the user, who has just entered a giveaway contest, into its sweepstakes.
#include "core/screens.h"
#include "scripts/rewards/giveawayPieces.h"
#include "ui/buttons.h"

namespace pikora {
namespace {

constexpr const char* smallPrint = "No Purchase Necessary. 18 years of age or older. WA residents excluded. "
                                   "Void where prohibited. See official rules.";

// Adds only its own rows to the panel; the picture, the plate and the fading come from
// GiveawayNotice.
class ContestSweepstakesGiveaway final : public GiveawayNotice {
public:
    using GiveawayNotice::GiveawayNotice;

private:
    void create() override {
        using namespace ui;
        // Entering puts the next screen over this notice and does not close it here, whereas "No
        // Thanks" fades it away.
        const auto enter = [this] { navigation().showOverlay(screens::sweepstakesHouse, {Effect::FromBottom, 650ms}); };
        // The rows are stacked in the order of these calls, which run before buildPanel() returns,
        // so capturing by reference is enough for `fill` itself.
        buildPanel("images/sweepstakesPopup@2x.png", [&](const Group& panel, Column& column) {
            column.add(PillButton(panel, "ENTER SWEEPSTAKES", enter), 24);
            column.add(textButton(panel, "No Thanks", [this] { fadeAway(); }, {.color = color::white}), 24);
            column.add(panel.text(smallPrint, {.size = 18, .color = color::mist, .width = visible().width / 2}), 24);
            column.add(legalLinks(app(), panel, color::white), 26);
        });
    }
};

} // namespace

void phone_contestSweepstakesGiveaway(Navigation& navigation) {
    navigation.add<ContestSweepstakesGiveaway>(screens::contestSweepstakesGiveaway);
}

} // namespace pikora
