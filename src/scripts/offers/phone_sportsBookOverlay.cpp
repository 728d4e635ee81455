// Introduces a free-bet contest before its pick screen.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora {
namespace {

class SportsBookOverlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::dim(*this, 0.5);
        const Image poster = view().image("images/freeBet.png").setScale(0.9F).onTap([this] { play(); });
        ui::fitInto(poster, visible().inset(ui::margin));
        ui::closeCross(view(), ui::Ground::Dark, [this] { leave(); }).at(poster.right() - 48, poster.top() + 48);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    void play() const {
        launchLineupSelect(
            app(), {.contest = data().currentContest, .answers = data().storedAnswers, .betSlipID = data().betSlipID},
            {.routing = PickRouting::Plain, .gated = false, .pickDelay = 350ms});
    }

    void leave() const {
        navigation().gotoScene(screens::main, {.effect = Effect::SlideDown, .time = 350ms, .delay = 250ms});
    }
};

} // namespace

void phone_sportsBookOverlay(Navigation& navigation) {
    navigation.add<SportsBookOverlay>(screens::sportsBookOverlay);
}

} // namespace pikora
