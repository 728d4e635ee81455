// Stands between the balance and the cash-out form until the user has completed the profile.
#include "core/applicationData.h"
#include "core/screens.h"
#include "scripts/account/walletPieces.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

class BalanceOverlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        drawCard();
        refreshBalance(*this, [this] {
            backdrop().clear();
            view().clear();
            drawCard();
        });
    }

    void drawCard() {
        ui::ModalCard card(*this, {});
        card.picture("images/walletCash@3x.png");
        card.heading("Congratulations!");
        card.message("You can withdraw:");
        card.dollarAmount(data().userBalance);
        card.message("Let's get your money! First we need you to complete your profile.");
        card.button("LET'S GET STARTED", [this] { completeProfile(); });
        card.textButton("No, I Don't Like Money", [this] { returnToAccount(*this); });

        // The cross leaves the wallet; a tap beside it only puts the card away.
        const Point corner{ui::ModalCard::width / 2 - 44, 44};
        card.view().tapArea(Rect::around(corner, {visible().width * 0.35F, visible().height * 0.1F})).onTap([this] {
            fadeAway();
        });
        ui::closeCross(card.view(), ui::Ground::Light, [this] { returnToAccount(*this); })
            .setTint(ui::color::slate)
            .setTouchSize({56, 56})
            .at(corner);
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            navigation().enterScene(std::nullopt);
    }

    void completeProfile() const {
        fadeAway();
        navigation().gotoScene(screens::createAccount, {.effect = Effect::SlideLeft, .time = 250ms, .delay = 350ms});
    }

    void fadeAway() const { close({.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms}); }
};

} // namespace

void phone_balanceOverlay(Navigation& navigation) {
    navigation.add<BalanceOverlay>(screens::balanceOverlay);
}

} // namespace pikora
