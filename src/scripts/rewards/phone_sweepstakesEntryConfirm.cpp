// Confirms that the server has taken the user's giveaway entry.
#include "core/screens.h"
#include "scripts/rewards/giveawayPieces.h"
#include "ui/buttons.h"

namespace pikora {
namespace {

// Fills the panel that its base class provides with a picture, this message and a button that
// fades the notice away. No request is made here; the entry form opens this screen after the
// server has accepted the entry.
constexpr const char* message = "Your entry has been submitted! Deadline for sweepstakes is December 25th, 2021. "
                                "Enable push notifications to be notified of winner.";

class SweepstakesEntryConfirm final : public GiveawayNotice {
public:
    using GiveawayNotice::GiveawayNotice;

private:
    void create() override {
        buildPanel("images/sweepstakesConfirmationAd@1x.png", [this](const Group& panel, ui::Column& column) {
            // Takes 90 off the panel's width, which leaves 45 on each side of the centred text.
            const TextStyle style{.size = 27, .color = ui::color::white, .width = panelWidth - 90, .lineSpacing = 1.1F};
            column.add(panel.text(message, style), 24);
            column.add(ui::PillButton(panel, "CLOSE SWEEPSTAKES", [this] { fadeAway(); }), 32);
        });
    }
};

} // namespace

void phone_sweepstakesEntryConfirm(Navigation& navigation) {
    navigation.add<SweepstakesEntryConfirm>(screens::sweepstakesEntryConfirm);
}

} // namespace pikora
