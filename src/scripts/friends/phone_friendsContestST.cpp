// Stands in for the comparison of the VERAR_ORADIVU league, and leads to the results.
#include "core/app.h"
#include "core/screens.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

class FriendsContestSt final : public Screen {
public:
    using Screen::Screen;

private:
    // The home button is the only control here; it brings the results up from the bottom.
    void create() override {
        ui::background(*this, {ui::color::band, ui::color::mist});
        const ui::TitleBar bar = ui::titleBar(*this, {.title = "Friends Contest ST"});
        bar.title.setColor(Color::black());
        ui::iconButton(
            bar.view, "images/home.png", 44, ui::color::ink,
            [this] { navigation().gotoScene(screens::results, {.effect = Effect::FromBottom, .time = 250ms}); })
            .setTouchSize(ui::cornerExit.of(visible().size()))
            .at(bar.leftSlot());
    }

    // Sets the dark status bar before the screen appears; hide sets the light one again, so the
    // two have to stay paired.
    void show(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    // The status bar changes as the hiding begins, but the screen is discarded only in the later
    // phase, when it is no longer needed for the transition.
    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
        else
            discard();
    }
};

} // namespace

void phone_friendsContestST(Navigation& navigation) {
    navigation.add<FriendsContestSt>(screens::friendsContestST);
}

} // namespace pikora
