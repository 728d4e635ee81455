// The gate of a friends-only contest: it lets in a user who follows a friend, and sends any other to find one.
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

constexpr Duration buttonDelay = 250ms;

class PrivateContestGate final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::ModalCard card(*this, {.onClose = [this] { close(); }});
        if (hasFriends()) {
            card.picture("images/unlocked@3x.png");
            card.heading("GAME UNLOCKED");
            card.message(
                "Congratulations, you have unlocked this \n game by synching your contacts and \n following a friend.");
        } else {
            card.picture("images/locked@3x.png");
            card.heading("BONUS GAME");
            card.message("In order to enter this contest you must \nsync your contacts and follow a friend");
        }
        card.button(hasFriends() ? "PLAY GAME" : "LET'S GET STARTED", [this] { goOn(); });
        card.textButton("MAYBE LATER", [this] { close({.delay = buttonDelay}); });
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            navigation().enterScene(std::nullopt);
    }

    bool hasFriends() const { return !data().friendsInfo.friends.empty(); }

    /// Looks at the friends again: a reply may have brought the first one since the card was built.
    void goOn() const {
        close({.delay = buttonDelay});
        if (!hasFriends())
            slideTo(screens::friendsAdd, 350ms);
        else if (const auto& contest = data().currentContest)
            slideTo(plainLineupScreen(*contest), 650ms);
    }

    void slideTo(ScreenName screen, Duration time) const {
        navigation().gotoScene(screen, {.effect = Effect::SlideUp, .time = time, .delay = buttonDelay});
    }
};

} // namespace

void phone_friendsPrivateContestOverlay(Navigation& navigation) {
    navigation.add<PrivateContestGate>(screens::friendsPrivateContestOverlay);
}

} // namespace pikora
