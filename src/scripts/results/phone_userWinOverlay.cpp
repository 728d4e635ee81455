// Congratulates the user on new winnings and offers to share them.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "model/format.h"
#include "ui/modalCard.h"
#include "ui/winNotice.h"

namespace pikora {
namespace {

class UserWinOverlay final : public ui::WinNotice<> {
public:
    using WinNotice::WinNotice;

private:
    // The amount becomes text once. The card shows that text and the share handler holds a copy of
    // it, so the shared figure always equals the one on the card.
    void create() override {
        // Read now: showing the notice resets the winnings.
        const std::string amount = amountText(data().lastWinnings);

        ui::ModalCard card(*this, {.onClose = [this] { fadeAway(100ms); }, .closeTouch = ui::cornerExit});
        card.picture("images/trophyNew@3x.png");
        card.heading("Congratulations!");
        card.message("You won:");
        card.dollarAmount(amount);
        // share() does not close the notice; that is left to the cross and to "No Thanks".
        card.button("SHARE", [this, amount] { share(amount); });
        card.textButton("No Thanks", [this] { fadeAway(250ms); });
    }

    void share(const std::string& amount) const {
        app().sharing.shareText(concat("I just won $", amount, " on ORVEL Bet Pikora! #orvelbetpikora #winning"),
                                app().settings.shareLinkUrl);
    }

    // Both ways out use the same fade and differ only in the wait before it: 100 ms for the cross,
    // 250 ms for the text button.
    void fadeAway(Duration delay) const { close({.effect = Effect::CrossFade, .time = 250ms, .delay = delay}); }
};

} // namespace

void phone_userWinOverlay(Navigation& navigation) {
    navigation.add<UserWinOverlay>(screens::userWinOverlay);
}

} // namespace pikora
